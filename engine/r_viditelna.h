#pragma once
// The run-time leaf of a visible kind without a text of its own to substitute (image, rich
// text, calculator): the visibility in the test is the window's own.
#include "b_zaznam.h"
#include "r_komponenta.h"

class TqxReader;

template <class TModel>
class TrtViditelna : public TModel, public TrtKomponenta {
public:
    using TModel::TModel;

    // A component without a page only keeps the value, since showing it would open it as a
    // window of its own.
    bool GetViditelne() const override { return this->parentWidget() ? !zaznam::JeSkryty(*this) : this->m_viditelne; }
    void SetViditelne(bool viditelne) override
    {
        this->m_viditelne = viditelne;
        if (this->parentWidget())
            this->setVisible(viditelne);
    }
    void NactiKomponentu(TqxReader& reader) override { TModel::NactiKomponentu(reader); }

    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return this; }
};
