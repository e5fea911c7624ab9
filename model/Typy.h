#pragma once
// Field holders shared by the model, the run-time side and the editor.
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// One entry of an action list: the code (at most 5 characters), its parameter text and the
// nesting level the editor's tree shows. The loop counter lives only while a list runs.
struct TAkce {
    QString Kod;
    QString Parametr;
    std::int32_t Uroven = 0;
    std::int32_t Citac = 0;

    bool operator==(const TAkce& o) const { return Kod == o.Kod && Parametr == o.Parametr && Uroven == o.Uroven; }
};

// An ordered action list. Conditions and loops are flat: a begin entry, the body, an end entry.
// The list holds its entries itself, so clearing it or dropping it frees them; a copy is deep.
class TAkceList {
public:
    TAkceList() = default;
    TAkceList(const TAkceList& other) { Assign(other); }
    TAkceList& operator=(const TAkceList& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }
    TAkceList(TAkceList&&) noexcept = default;
    TAkceList& operator=(TAkceList&&) noexcept = default;

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // The entry text of the list: the action's code.
    const QString& Strings(int index) const { return m_items.at(index)->Kod; }
    TAkce& Objects(int index) { return *m_items.at(index); }
    const TAkce& Objects(int index) const { return *m_items.at(index); }

    TAkce& Add(const QString& kod, const QString& parametr, std::int32_t uroven);
    void Add(std::unique_ptr<TAkce> akce);
    void Clear() { m_items.clear(); }
    void Assign(const TAkceList& source);

    bool operator==(const TAkceList& o) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<TAkce>> m_items;
};
