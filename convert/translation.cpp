// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include <QCoreApplication>
#include <QTranslator>

void installSerbianTranslation()
{
    // The catalogue is a resource of a static library, which the linker
    // keeps only when something names it.
    Q_INIT_RESOURCE(slovoplet_convert_translations);
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/slovoplet_sr.qm")))
        QCoreApplication::installTranslator(translator);
}
