// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "platformchoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace {

// Qt takes -platform and --platform alike.
bool PlatformOptionGiven(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

} // namespace

void ChoosePlatform(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || PlatformOptionGiven(argc, argv))
        return;
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    QByteArray platforms;
    if (wayland)
        platforms = x ? "wayland;xcb" : "wayland";
    else
        platforms = "xcb"; // without X, the complaint names DISPLAY
    qputenv("QT_QPA_PLATFORM", platforms);
}
