#pragma once
// Whole tests on disk and the records inside them, written with the program's own writers, in
// both file forms. The sample-test generator and the test fixtures build their tests with it.
//
//   testwriter::Test t;
//   testwriter::Page uvod;  uvod.Name = "uvod";  uvod.Data.Akce.Add("kon", "dalsi", 0);
//   testwriter::Label napis;  napis.Text = "Máte [BODY] bodů";
//   uvod.Components.push_back(testwriter::LabelRecord(napis));
//   testwriter::Button dalsi;  dalsi.Actions.Add("kon", "dalsi", 0);
//   uvod.Components.push_back(testwriter::ButtonRecord(dalsi));
//   t.Pages.push_back(uvod);
//   t.Transitions = {"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,E,,-1,-1"};
//   t.Variables.push_back(testwriter::Variable::Cislo("pocet", 3));
//   QString tst = testwriter::WriteTst(t, dir, "test");   // test.tst + one .str per page
//   QString tpt = testwriter::WriteTpt(t, dir, "test");   // test.tpt
#include "Extended.h"
#include "Graphics.h"
#include "TextEffects.h"
#include "Typy.h"
#include "b_edit.h"
#include "b_hlavicka.h"
#include "b_moznosti.h"
#include "b_budik.h"
#include "b_slovniuloha.h"
#include "b_stranka.h"
#include "qxButton.h"
#include "qxFiler.h"
#include "qxLabel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace testwriter {

// Everything written through one writer, flushed.
QByteArray Write(const std::function<void(TqxWriter&)>& fill, int bufferSize = QxFileBufferSize);

// A page as its record stores it. Components are written in list order, each by a function that
// writes one whole component record (its komp name, its entries and its end of list).
struct Page {
    QString Name = QStringLiteral("Stranka1");
    bool HasPassword = false;
    QString Password;
    TStrankaData Data;
    std::vector<std::function<void(TqxWriter&)>> Components;
};

// Writes the page's record into a writer, or into bytes: komp "str", "jmn", the password marker,
// the page's entries, its components and the end of list.
void WritePage(TqxWriter& writer, const Page& page);
QByteArray PageRecord(const Page& page);
// The master page's record: the same without the head ("str", "jmn", marker).
void WriteMasterPage(TqxWriter& writer, const Page& page);
QByteArray MasterPageRecord(const Page& page);

// A button as the designer stores it ("btn"), written by the button model's own writer. The
// font is the page's default font.
struct Button {
    QString Name = QStringLiteral("Tlacitko1");
    int Left = 10, Top = 10, Width = 75, Height = 25;
    QString Text = QStringLiteral("OK");
    bool Visible = true;
    int TabOrder = 1;
    TColor Color = clBtnFace;
    TFont Font = TStrankaData().Font;
    TButtonShape Shape = btsRectangle;
    int Slope = 16;
    bool Antialiasing = false;
    TTextEffects Effects;
    TAkceList Actions;
};
// A label as the designer stores it ("lbl"), written by the label model's own writer.
struct Label {
    QString Name = QStringLiteral("Napis1");
    int Left = 10, Top = 10, Width = 100, Height = 16;
    QString Text;
    bool Visible = true;
    bool AutoSize = true;
    bool WordWrap = false;
    bool Transparent = true;
    TAlignment Alignment = taLeftJustify;
    int Angle = 0;
    TFont Font = TStrankaData().Font;
    TTextEffects Effects;
};
// An action list of (code, parameter) pairs, all on the top level.
TAkceList Actions(std::initializer_list<std::pair<const char*, const char*>> entries);

// Writers of the whole record, for Page::Components.
std::function<void(TqxWriter&)> ButtonRecord(const Button& button);
std::function<void(TqxWriter&)> LabelRecord(const Label& label);

// One item of an options group: its text, its points entry ("1" correct, "0" wrong under simple
// scoring; its points under extended scoring) and its picture.
struct OptionItem {
    OptionItem(QString text = QString(), QString points = QStringLiteral("0"), TPicture picture = TPicture())
        : Text(std::move(text)), Points(std::move(points)), Picture(std::move(picture))
    {
    }
    QString Text;
    QString Points;
    TPicture Picture;
};
// An options group as the designer stores it ("moz"), written by the options model's own writer.
struct Options {
    QString Name = QStringLiteral("Moznosti1");
    QString Caption = QStringLiteral("Možnosti");
    int Left = 10, Top = 10, Width = 200, Height = 100;
    int TabOrder = 1;
    TColor Color = clBtnFace;
    bool Visible = true;
    bool Radio = false;
    int Columns = 1;
    TCheckStyle Style = csCheckBox;
    TLayout Layout = layLeft;
    bool Transparent = false;
    bool WordWrap = true;
    TFont Font = TStrankaData().Font;
    TFont CaptionFont = TStrankaData().Font;
    TNastaveniMoznosti Settings;
    std::vector<OptionItem> Items;
};
// An edit line as the designer stores it ("edt"), written by the edit-line model's own writer.
struct Edit {
    QString Name = QStringLiteral("EditacniRadek1");
    int Left = 10, Top = 10, Width = 121, Height = 24;
    int TabOrder = 1;
    TColor Color = clWindow;
    bool Visible = true;
    TEditType Type = etString;
    qxEdit::TEditStyle Style = edsNormal;
    TAlignment Alignment = taLeftJustify;
    bool HighlightFocus = false;
    TColor FocusColor = clInfoBk;
    TFont Font = TStrankaData().Font;
    TNastaveniEditu Settings;
};
std::function<void(TqxWriter&)> OptionsRecord(const Options& options);
std::function<void(TqxWriter&)> EditRecord(const Edit& edit);
// A countdown as the designer stores it ("bud"), written by the countdown model's own writer.
// Times in seconds; the time table as (elapsed seconds or -1, percentage) rows.
struct Countdown {
    QString Name = QStringLiteral("Budik1");
    int Left = 10, Top = 10, Width = 150, Height = 30;
    TCountdownType Type = cntdHorizontalGauge;
    Extended Limit = 15;
    bool Running = false;
    bool Repeat = false;
    bool Smooth = false;
    bool Visible = true;
    bool Transparent = false;
    bool Frame = true;
    TColor Color = clBtnFace;
    TColor GaugeColor = clBlue;
    TFont Font = TStrankaData().Font;
    TTextEffects Effects;
    TAkceList Actions;
    std::vector<TZaznamModifikace> Table;
};
std::function<void(TqxWriter&)> CountdownRecord(const Countdown& countdown);

// A word problem as the designer stores it ("slv"), written by the word-problem model's writer.
struct WordProblem {
    QString Name = QStringLiteral("SlovniUloha1");
    int Left = 10, Top = 10, Width = 350, Height = 150;
    bool Visible = true;
    int TabOrder = 1;
    TFont Font = TStrankaData().Font;
    std::vector<TZaznamHodnoty> Values;
    QStringList RightProcedures;
    int PointsRight = 1;
    int PointsWrong = 0;
    bool Colour = true;
    bool OwnTexts = false;
    QString OwnTextRight;
    QString OwnTextWrong;
};
std::function<void(TqxWriter&)> WordProblemRecord(const WordProblem& problem);

struct Variable {
    QString Name;
    bool IsText = false;
    Extended Number = 0;
    QString Text;
    static Variable Cislo(const QString& name, Extended value) { return {name, false, value, QString()}; }
    static Variable Textova(const QString& name, const QString& value) { return {name, true, 0, value}; }
};

struct Test {
    std::optional<Page> Master;
    std::vector<Page> Pages;
    // Stored in this order; "BODY" is added as the editor stores it unless listed.
    std::vector<Variable> Variables;
    int Columns = 8;
    int Rows = 10;
    QStringList Transitions;
    bool HasPassword = false;
    QString Password;
};

// The header as the program's header writer takes it: the pages in order without their paths
// or offsets, "BODY" first unless listed.
THlavickaTestu Header(const Test& test);
// The header in the page-by-page form, naming each page by the given stored paths.
QByteArray HeaderRecord(const Test& test, const QStringList& pagePaths);
// Writes <dir>/<name>.tst and the page files <dir>/<pageFolder>/<page name>.str; the header names
// them relative to the main file with "\" separators. Returns the main file's path. Raises
// EStreamError when a file cannot be written.
QString WriteTst(const Test& test, const QString& dir, const QString& name, const QString& pageFolder = QString());
// The bytes of the one-file form.
QByteArray PackedTest(const Test& test);
// Writes <dir>/<name>.tpt. Returns its path. Raises EStreamError when it cannot be written.
QString WriteTpt(const Test& test, const QString& dir, const QString& name);

} // namespace testwriter
