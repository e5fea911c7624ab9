#pragma once
// The application object of both programs. An error that no command caught never crosses a Qt
// event handler: it is shown as the application-wide error message and the program goes on.
#include <QApplication>

#include <functional>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // How long a hint stays up, in milliseconds, on every widget that sets no time of its own;
    // -1 keeps Qt's rule (the longer the text, the longer it stays).
    void SetHintHidePause(int ms) { m_hintHidePause = ms; }
    int HintHidePause() const { return m_hintHidePause; }

private:
    int m_hintHidePause = -1;
};

// Runs one delivery of an event; an error it raises is shown instead of passed on.
bool DeliverSafely(const std::function<bool()>& deliver);

// Shows the application-wide error message.
void ShowApplicationError(const QString& message);
