#pragma once
// Tells a new press of a key from the key's auto-repeat. X sends a held key as pairs of a release
// and a press, and the toolkit marks the press as a repeat only when it already waits in the
// queue beside the release, which often fails while windows switch. A button must fire once per
// press of a finger, however long the key is held.
class QKeyEvent;

// Starts following the keys of the whole application (once; later calls do nothing). Whoever
// asks `JeOpakovaniKlavesy` calls it first, so that the releases before the question are seen.
void SledujOpakovaniKlaves();

// True when the press is the auto-repeat of a held key: the toolkit says so, or the press bears
// the time of the key's release just before it, or it comes soon after the key's last event with
// no release seen since the key was pressed (its release went to no window of the program).
// Events without a time (made by the program or a test) are judged by the toolkit's flag alone.
bool JeOpakovaniKlavesy(const QKeyEvent* e);

// A modal box or dialog acts only on the keys pressed while it is shown: a key held down from
// before it showed (a pupil keeping Enter down, a stuck key, the key that opened it, the key that
// answered a box over it) reaches it neither by its repeats nor by its release, until it is let
// go and pressed again. Keys pressed while it is shown repeat as ever (a held arrow in an edit
// line), but are let go only when the finger lets go: the releases X sends between a held key's
// repeats (a button answers on the release of Space) do not reach it. Starts watching every modal window of the application (once; later calls do nothing).
void HlidejKlavesyModalnichOken();
