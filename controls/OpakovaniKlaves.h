#pragma once
// Tells a new press of a key from the key's auto-repeat. X sends a held key as pairs of a release
// and a press, and the toolkit marks the press as a repeat only when it already waits in the
// queue beside the release, which often fails while windows switch. A button must fire once per
// press of a finger, however long the key is held.
class QKeyEvent;

// Starts following the keys of the whole application (once; later calls do nothing). Whoever
// asks `JeOpakovaniKlavesy` calls it first, so that the releases before the question are seen.
void SledujOpakovaniKlaves();

// True when the press is the auto-repeat of a held key: the toolkit says so, or the window system
// (which hears every press and release of a finger, also those that reached no window of the
// program); where it does not tell, the press bears the time of the key's release just before it,
// or it comes soon after the key's last event with no release seen since the key was pressed.
// Events without a time (made by the program or a test) are judged by the toolkit's flag alone.
bool JeOpakovaniKlavesy(const QKeyEvent* e);

// A modal box or dialog acts only on the keys pressed while it is shown, each press of a finger
// once, a key held from before it showed not at all (StrazKlaves.h has the rule). Starts watching
// every modal window of the application (once; later calls do nothing).
void HlidejKlavesyModalnichOken();
