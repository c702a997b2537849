// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// Her pictures, loaded on the X11 platform and never freed: the leak that
// LeakSanitizer must report however many of Qt's own it is told to let pass.

#include "form/FrameStore.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    new fumori::FrameStore(fumori::FrameStore::load());
    QCoreApplication::processEvents();
    return 0;
}
