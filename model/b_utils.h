#pragma once
// Text and path routines both programs share: splitting action parameters and transition lines,
// trimming, paths relative to and absolute against a test file, number tests and conversions.
#include "Extended.h"

#include <QString>
#include <QStringList>
#include <array>

// Field after field from the front; anything after the last field's separator is ignored.
void SplitInto6Fields(const QString& text, QChar separator, QString& f1, QString& f2, QString& f3, QString& f4,
                      QString& f5, QString& f6);
void SplitInto5Fields(const QString& text, QChar separator, QString& f1, QString& f2, QString& f3, QString& f4,
                      QString& f5);
void SplitComparison(const QString& text, QString& left, QString& op, QString& right);
void SplitAssignment(const QString& text, QString& name, QString& value);
void SplitComponentProperty(const QString& text, QString& component, QString& property);
void ParseQuestionCondition(const QString& text, QString& question, QString& kind, QStringList& captions,
                            QStringList& flags);
int CountQuestionButtons(const QString& text);

QString TrimLeadingSpaces(const QString& text);
QString TrimTrailingSpaces(const QString& text);
QString AddTrailingBackslash(const QString& text);
QString AddLeadingBackslash(const QString& text);
QString RemoveTrailingBackslash(const QString& text);
QString RemoveLeadingBackslash(const QString& text);

// The base is the full name of the test file. Both accept "\" and "/" as separators; what they
// make uses "\" as the stored files do.
void MakeRelativePath(const QString& baseFile, const QString& file, QString& result);
void MakeAbsolutePath(const QString& baseFile, const QString& file, QString& result);

void PadWithZeros(const QString& text, int width, QString& result);
bool IsInteger(const QString& text);
bool IsReal(const QString& text);
QString ExchangeDecimalSeparator(const QString& text);
// "1.5" and "1,5" alike; raises EConvertError when neither form is a number.
Extended StrToFloatAnySeparator(const QString& text);
// A real number written with either decimal separator.
bool IsRealAnySeparator(const QString& text);

// Fills the "%s" and "%d" places of a message in order; "%%" is a percent sign. Places beyond
// the arguments stay as they are.
QString Format(const QString& pattern, const QStringList& args);

void TextToLines(const QString& text, QStringList& list);
void ShortenAroundWord(const QString& text, const QString& word, int margin, QString& result);

// Lists of names with attached objects never own them; their holders free the objects with
// this before clearing the list.
template <typename List>
void FreeListObjects(List& list)
{
    for (auto& entry : list) {
        delete entry.second;
        entry.second = nullptr;
    }
}

// ---- Action codes ----

// One row of the action catalogue: the code, its name, the picture number of its icon in the
// editor's list of action icons, its description, and whether it begins or ends a condition or loop.
struct TPopisAkce {
    QString Kod;
    QString Nazev;
    int CisloObrazku;
    QString Popis;
    bool RidiciStruktura;
};

inline constexpr int PocetAkci = 21;
extern const std::array<TPopisAkce, PocetAkci> PopisyAkci;

// Codes compare exactly (lower case).
bool IsConditionBegin(const QString& code);
bool IsConditionEnd(const QString& code);
bool IsLoopBegin(const QString& code);
bool IsLoopEnd(const QString& code);
bool IsBlockBegin(const QString& code);
bool IsBlockEnd(const QString& code);
bool IsSimpleAction(const QString& code);

// The catalogue name of the code; empty for an unknown code, and for an end code unless asked.
QString GetActionName(const QString& code, bool includeEnds);
QString DescribeCondition(const QString& code, const QString& parameter);
QString DescribeComparisonCondition(const QString& parameter);
QString DescribeQuestionCondition(const QString& parameter);
QString DescribeLoop(const QString& code, const QString& parameter);
