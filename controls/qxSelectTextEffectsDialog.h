#pragma once
// The component a property dialog opens to edit a text's shadow and highlight: it keeps its own
// copy, and only a confirmed form changes it.
#include "TextEffects.h"

#include <QObject>

#include <functional>

class TdlgSelectTextEffects;

class TqxSelectTextEffectsDialog : public QObject {
    Q_OBJECT
public:
    explicit TqxSelectTextEffectsDialog(QObject* owner = nullptr) : QObject(owner) {}

    const TTextEffects& TextEffects() const { return m_textEffects; }
    TTextEffects& TextEffects() { return m_textEffects; }
    void SetTextEffects(const TTextEffects& value) { m_textEffects.Assign(value); }

    bool Execute();

    // Called with the form just before it runs modally, so that a test can drive it.

private:
    TTextEffects m_textEffects;
};
