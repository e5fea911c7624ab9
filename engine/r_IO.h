#pragma once
// Creating run-time components from their records by the three-letter kind tag.
#include <QString>

class TqxReader;
class TrtStranka;
class TrtKomponenta;

// Creates the run-time class of the kind, owned and parented by the page, and lets it read its
// record. Any other tag creates nothing (and the record stays unread).
TrtKomponenta* CreateComponentByTag(TqxReader& reader, const QString& tag, TrtStranka* page);
