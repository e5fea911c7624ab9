#include "Typy.h"

TAkce& TAkceList::Add(const QString& kod, const QString& parametr, std::int32_t uroven)
{
    auto akce = std::make_unique<TAkce>();
    akce->Kod = kod;
    akce->Parametr = parametr;
    akce->Uroven = uroven;
    m_items.push_back(std::move(akce));
    return *m_items.back();
}

void TAkceList::Add(std::unique_ptr<TAkce> akce) { m_items.push_back(std::move(akce)); }

void TAkceList::Assign(const TAkceList& source)
{
    std::vector<std::unique_ptr<TAkce>> copy;
    copy.reserve(source.m_items.size());
    for (const auto& a : source.m_items)
        copy.push_back(std::make_unique<TAkce>(*a));
    m_items = std::move(copy);
}

bool TAkceList::operator==(const TAkceList& o) const
{
    if (m_items.size() != o.m_items.size())
        return false;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (!(*m_items[i] == *o.m_items[i]))
            return false;
    return true;
}
