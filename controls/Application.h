#pragma once
// The application object of both programs. An error that no command caught never crosses a Qt
// event handler: it is shown as the application-wide error message and the program goes on.
#include <QApplication>

#include <functional>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery of an event; an error it raises is shown instead of passed on.
bool DeliverSafely(const std::function<bool()>& deliver);

// Shows the application-wide error message.
void ShowApplicationError(const QString& message);
