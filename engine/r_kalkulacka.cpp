#include "r_kalkulacka.h"

// Only passes the parent on; the behaviour comes from TrtViditelna and TbaseKalkulacka.
TrtKalkulacka::TrtKalkulacka(QWidget* parent) : TrtViditelna<TbaseKalkulacka>(parent) {}

TrtKalkulacka::~TrtKalkulacka() = default;
