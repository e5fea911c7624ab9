#pragma once
// The parameter of every action code seen from the editor's side: split into the fields the
// dialogs show, joined back from them, and the checks the fields must pass first. Each join
// writes exactly the form the interpreter reads; a character that form cannot carry is refused
// rather than stored in a way that would run differently from what the author typed.
#include <QString>
#include <QStringList>
#include <array>

class TKontrolaVyrazu;

// A refused field: which one (-1 when no field is to blame) and the message.
struct TOdmitnuti {
    int Pole = -1;
    QString Zprava;
};

// ---- Plain actions (the action dialog) ----
// Fields by code: prir [variable side, expression side]; bodyc [countdown]; kon [name];
// vol [name]; cekej [milliseconds]; zapz [text]; zazu [file name]; zazm [recipient, sender,
// subject, SMTP server, user name]; every other code none.

// The SMTP server and user name offered for sending the record.
extern const QString VychoziSmtpServer;
extern const QString VychoziSmtpUzivatel;
inline constexpr int VychoziCekani = 1000;

QStringList VychoziPoleAkce(const QString& kod);
// The fields of a stored parameter (over the defaults of the code's page).
QStringList RozdelParametrAkce(const QString& kod, const QString& parametr);
QString SlozParametrAkce(const QString& kod, const QStringList& pole);
// The dialog's checks in their order; predloha: the list belongs to the master page.
bool ZkontrolujPoleAkce(const QString& kod, const QStringList& pole, bool predloha, TOdmitnuti& odmitnuti);

// Upper-case A to Z made lower-case, every other character kept.
QString MalaPismenaAZ(const QString& text);
// A letter or "_" first, then letters, digits or "_".
bool JePlatnyIdentifikator(const QString& text);

// A typed text as a quoted literal of a string expression (a quote inside becomes \').
QString TextovyLiteral(const QString& text);

// ---- Comparisons ("podmp", "cyklw") ----
struct TPorovnani {
    QString Leva;
    QString Operator;
    QString Prava;
};
inline const std::array<QString, 6> OperatoryPorovnani = {QStringLiteral("="),  QStringLiteral("<"),
                                                           QStringLiteral(">"),  QStringLiteral("<>"),
                                                           QStringLiteral("<="), QStringLiteral(">=")};
TPorovnani RozdelPorovnani(const QString& parametr);
QString SlozPorovnani(const TPorovnani& p);
// Fields: 0 left side, 1 operator, 2 right side. Without a checker only the form is tested;
// with one, each side must be an expression and both of one kind (numbers or texts).
bool ZkontrolujPorovnani(const TPorovnani& p, const TKontrolaVyrazu* kontrola, TOdmitnuti& odmitnuti);

// ---- Questions ("podmd") ----
struct TDotaz {
    QString Otazka;
    bool VlastniTlacitka = false;
    bool SplnenoPriNe = false; // the yes/no buttons: true when "Ne" satisfies the condition
    std::array<QString, 4> Tlacitka{QStringLiteral("Ano"), QStringLiteral("Ne"), QString(), QString()};
    std::array<bool, 4> Splneno{true, false, false, false};
};
// A stored question over the dialog's presets.
TDotaz RozdelDotaz(const QString& parametr);
QString SlozDotaz(const TDotaz& d);
// Fields: 0 question, 1 to 4 the captions of the own buttons.
bool ZkontrolujDotaz(const TDotaz& d, TOdmitnuti& odmitnuti);

// ---- Counted loops ("cyklf") ----
inline constexpr int VychoziPocetOpakovani = 2;
// The count of a stored parameter; the preset 2 when it is no integer.
int RozdelPocetOpakovani(const QString& parametr);
