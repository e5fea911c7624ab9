#include "r_napis.h"

// Only passes the parent on; text display comes from TrtTextova and TbaseLabel.
TrtLabel::TrtLabel(QWidget* parent) : TrtTextova<TbaseLabel>(parent) {}

TrtLabel::~TrtLabel() = default;
