// The program's message boxes: an icon, a caption, a text and a single OK button.
#pragma once

#include <QString>

#include "text/message.h"

class QWidget;

// Object name of every box shown by MessageDlg, so that tests can tell them from other dialogs.
inline constexpr const char* NomBoiteMessage = "MessageDlg";

// Shows a modal box and returns when the user presses OK. Line breaks may be written "\r",
// "\r\n" or "\n". Without a parent, the box is modal for the whole application.
void MessageDlg(const QString& titre, const QString& texte, TypeMessage type,
                QWidget* parent = nullptr);
void MessageDlg(const Message& message, QWidget* parent = nullptr);
