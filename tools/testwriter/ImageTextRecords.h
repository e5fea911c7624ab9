#pragma once
// Records of the image, rich-text, calculator and random-number kinds, written by the kinds'
// own writers, for Page::Components.
//
//   testwriter::Image obrazek;              // "Obrazek1" at 10,10, 105 x 105, no picture
//   obrazek.Style = VerticalSpread;
//   testwriter::RichText text;              // "Text1", Arial 10, one line of RTF
//   text.Rtf = testwriter::RtfLines("Máte {\\b [BODY]} bodů");
//   testwriter::Calculator kalk;            // "Kalkulacka1" at 10,10, 100 x 150
//   testwriter::RandomNumber kostka;        // "NahodneCislo1", integers from 1 to 7
//   page.Components.push_back(testwriter::ImageRecord(obrazek));
#include "Graphics.h"
#include "Picture.h"
#include "qxBackgroundImage.h"
#include "qxFiler.h"
#include "qxRandomNumber.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace testwriter {

struct Image {
    QString Name = QStringLiteral("Obrazek1");
    int Left = 10, Top = 10, Width = 105, Height = 105;
    TBackgroundStyle Style = BackgroundImage;
    TColor BackgroundColor = 0xFF0000;
    TColor SpreadColor = 0xFFFF00;
    int Steps = 15;
    bool Center = false, Stretch = false, Transparent = false, AutoSize = false;
    bool Visible = true;
    TPicture Picture;
};

struct RichText {
    QString Name = QStringLiteral("Text1");
    int Left = 10, Top = 10, Width = 200, Height = 60;
    TColor BackgroundColor = clWindow;
    bool Visible = true;
    // The stored form: RTF lines.
    QStringList Rtf;
};

// The lines of an RTF text with the given body (RTF markup), in Arial 10 as the rich text
// stores it.
QStringList RtfLines(const QString& body);

struct Calculator {
    QString Name = QStringLiteral("Kalkulacka1");
    int Left = 10, Top = 10, Width = 100, Height = 150;
    int TabOrder = 1;
    TColor Color = clBtnFace;
    int DecimalPlaces = 2;
    int MaxFigures = 12;
    TColor DisplayColor = clBtnFace;
    TColor ButtonColor = clBtnFace;
    bool FlatButtons = false;
    bool Visible = true;
};

struct RandomNumber {
    QString Name = QStringLiteral("NahodneCislo1");
    int Left = 10, Top = 10;
    Extended Min = 1, Max = 7;
    TNumberType Type = tntInteger;
    TGenerateWhen When = gwAfterCreate;
    int DecimalPlaces = 2;
};

std::function<void(TqxWriter&)> ImageRecord(const Image& image);
std::function<void(TqxWriter&)> RichTextRecord(const RichText& text);
std::function<void(TqxWriter&)> CalculatorRecord(const Calculator& calculator);
std::function<void(TqxWriter&)> RandomNumberRecord(const RandomNumber& number);

} // namespace testwriter
