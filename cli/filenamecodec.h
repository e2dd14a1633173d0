// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FILENAMECODEC_H
#define FILENAMECODEC_H

#include <QTextCodec>

// UTF-8 that keeps every byte, as Python's "surrogateescape" does: a byte
// that is no part of valid UTF-8 decodes to a lone surrogate, U+DC80 to
// U+DCFF, which encodes back to the same byte. As the locale's codec on a
// UTF-8 system it carries a file name that is no UTF-8 (a Windows-1250 name
// from an old archive) from argv to QFile, and into the messages, byte for
// byte, where Qt's own UTF-8 would turn it into U+FFFD.
class FileNameCodec : public QTextCodec
{
public:
    // Makes it the locale's codec where that is UTF-8.
    static void installForUtf8Locale();

    QByteArray name() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length,
                                  ConverterState *state) const override;
};

#endif // FILENAMECODEC_H
