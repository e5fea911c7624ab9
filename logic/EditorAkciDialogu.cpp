#include "EditorAkciDialogu.h"

#include "Akce.h"
#include "Vlastnosti.h"
#include "b_promenne.h"
#include "b_stranka.h"
#include "v_spolecne.h"

#include <QWidget>
#include <array>
#include <utility>

namespace {

// The record tag of a component model, by its class.
QString druhKomponenty(const QObject& o)
{
    static const std::array<std::pair<const char*, const char*>, 10> druhy = {{
        {"TbaseImage", "img"},
        {"TbaseLabel", "lbl"},
        {"TbaseRTFText", "rtt"},
        {"TbaseKalkulacka", "klk"},
        {"TbaseEdit", "edt"},
        {"TbaseMoznosti", "moz"},
        {"TbaseButton", "btn"},
        {"TbaseBudik", "bud"},
        {"TbaseSlovniUloha", "slv"},
        {"TbaseNahCislo", "nhc"},
    }};
    for (const auto& [trida, druh] : druhy)
        if (o.inherits(trida))
            return QString::fromLatin1(druh);
    return {};
}

std::vector<TPopisKomponenty> komponenty(const QWidget& stranka)
{
    std::vector<TPopisKomponenty> v;
    for (QObject* dite : stranka.children()) {
        const QString druh = druhKomponenty(*dite);
        const auto* objekt = dynamic_cast<const TSkriptovyObjekt*>(dite);
        if (!druh.isEmpty() && objekt)
            v.push_back(PopisKomponenty(*objekt, druh));
    }
    return v;
}

class TEditorAkciNaZalozce : public TEditorAkciDialogu {
public:
    TEditorAkciNaZalozce(QWidget* parent, bool akceStranky, TbaseStranka* stranka)
        : m_editor(new TAkceEditor(parent))
    {
        m_editor->setObjectName(QStringLiteral("AkceEditor"));
        m_editor->AkceStranky = akceStranky;
        if (stranka) {
            m_popis = PopisStrankyProAkce(*stranka);
            m_editor->Stranka = &m_popis;
        }
    }
    QWidget* Widget() override { return m_editor; }
    void NactiStromAkci(const TAkceList& seznam) override { m_editor->NactiStromAkci(seznam); }
    void UlozStromAkci(TAkceList& seznam) const override { m_editor->UlozStromAkci(seznam); }
    void ZobrazStromAkci() override { m_editor->ZobrazStromAkci(); }

private:
    TAkceEditor* m_editor; // owned by the tab it sits on
    TPopisStranky m_popis;
};

} // namespace

TPopisStranky PopisStrankyProAkce(const TbaseStranka& stranka)
{
    TPopisStranky p;
    p.Jmeno = stranka.Name();
    p.JePredloha = stranka.JePredloha();
    p.Komponenty = komponenty(stranka);
    p.Promenne = PopisPromennych(PromenneTestu);
    return p;
}

void InstalujEditorAkciDialogu()
{
    VytvorEditorAkciDialogu = [](QWidget* parent, bool akceStranky, TbaseStranka* stranka) {
        return std::unique_ptr<TEditorAkciDialogu>(new TEditorAkciNaZalozce(parent, akceStranky, stranka));
    };
}
