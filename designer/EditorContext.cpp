#include "EditorContext.h"

EditorContext* frmMain = nullptr;

EditorContext::~EditorContext()
{
    if (frmMain == this)
        frmMain = nullptr;
}

int TSeznamStranekTestu::IndexOf(const QString& jmeno) const
{
    return m_index.value(jmeno.toCaseFolded(), -1);
}

TdesignStranka* TSeznamStranekTestu::Najdi(const QString& jmeno) const
{
    const int i = IndexOf(jmeno);
    return i < 0 ? nullptr : Stranka(i);
}

int TSeznamStranekTestu::Add(const QString& jmeno, TdesignStranka* stranka)
{
    m_polozky.emplace_back(jmeno, stranka);
    const int i = Count() - 1;
    const QString klic = jmeno.toCaseFolded();
    if (!m_index.contains(klic))
        m_index.insert(klic, i);
    return i;
}

void TSeznamStranekTestu::Delete(int i)
{
    if (i < 0 || i >= Count())
        return;
    const QString klic = m_polozky[static_cast<size_t>(i)].first.toCaseFolded();
    m_polozky.erase(m_polozky.begin() + i);
    // The last page leaves the others in their places (pages of a closed test go from the end);
    // one from the middle moves every later page's place.
    if (i == Count()) {
        if (m_index.value(klic, -1) == i)
            m_index.remove(klic);
    } else {
        obnovIndex();
    }
}

void TSeznamStranekTestu::Rename(int i, const QString& jmeno, TdesignStranka* stranka)
{
    if (i < 0 || i >= Count())
        return;
    m_polozky[static_cast<size_t>(i)] = {jmeno, stranka};
    obnovIndex();
}

void TSeznamStranekTestu::obnovIndex()
{
    m_index.clear();
    m_index.reserve(Count());
    for (int i = Count() - 1; i >= 0; --i)
        m_index.insert(m_polozky[static_cast<size_t>(i)].first.toCaseFolded(), i); // the first wins
}
