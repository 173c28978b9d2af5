// The application object that Qt's fonts and painting need, for a program without windows.
#pragma once

#include <QGuiApplication>
#include <memory>

// Creates a QGuiApplication when none exists (and returns it: it lives as long as the pointer),
// on the offscreen platform unless QT_QPA_PLATFORM names another one, so that a program run
// without a display can lay out documents; Qt's warnings are then kept off the standard error.
// Returns null when an application already exists.
std::unique_ptr<QGuiApplication> AssurerApplicationGraphique();
