#pragma once
// The component a property dialog opens to edit a gradient: it keeps its own copy, and only a
// confirmed form changes it.
#include "Gradient.h"

#include <QObject>

#include <functional>

class TdlgSelectGradient;

class TqxSelectGradientDialog : public QObject {
    Q_OBJECT
public:
    explicit TqxSelectGradientDialog(QObject* owner = nullptr) : QObject(owner) {}

    const TGradient& Gradient() const { return m_gradient; }
    TGradient& Gradient() { return m_gradient; }
    void SetGradient(const TGradient& value) { m_gradient.Assign(value); }

    bool Execute();

    // Called with the form just before it runs modally, so that a test can drive it.

private:
    TGradient m_gradient;
};
