/*
 * Stores the design settings, emitting the change signal only when the value differs.
 */
#include "EditorContext.h"

EditorContext::~EditorContext() = default;

void EditorContext::NastavNastaveniNavrhu(const TNastaveniNavrhu& nastaveni)
{
    if (nastaveni == m_nastaveni)
        return;
    m_nastaveni = nastaveni;
    emit m_signaly.NastaveniNavrhuZmenena(m_nastaveni);
}
