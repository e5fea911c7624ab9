#include "EditorContext.h"

EditorContext* frmMain = nullptr;

EditorContext::~EditorContext()
{
    if (frmMain == this)
        frmMain = nullptr;
}

int TSeznamStranekTestu::IndexOf(const QString& jmeno) const
{
    for (size_t i = 0; i < m_polozky.size(); ++i)
        if (m_polozky[i].first.compare(jmeno, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TdesignStranka* TSeznamStranekTestu::Najdi(const QString& jmeno) const
{
    const int i = IndexOf(jmeno);
    return i < 0 ? nullptr : Stranka(i);
}

int TSeznamStranekTestu::Add(const QString& jmeno, TdesignStranka* stranka)
{
    m_polozky.emplace_back(jmeno, stranka);
    return Count() - 1;
}

void TSeznamStranekTestu::Delete(int i)
{
    if (i >= 0 && i < Count())
        m_polozky.erase(m_polozky.begin() + i);
}

void TSeznamStranekTestu::Rename(int i, const QString& jmeno, TdesignStranka* stranka)
{
    if (i >= 0 && i < Count())
        m_polozky[static_cast<size_t>(i)] = {jmeno, stranka};
}
