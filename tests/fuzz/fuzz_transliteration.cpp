// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: every UTF-16 text, lone surrogates and NUL included, must
// convert to exactly what the step-by-step reference gives, and keep the
// properties that hold for every input, at every vector level.
#include "latintocyrillic.h"
#include "levelcheck.h"
#include "referencetransliteration.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Walks input and result side by side: a pair gives one unit, a letter with
// an entry gives its value, and every other unit stands unchanged in its place.
// Returns the number of pairs matched on the way.
int checkUnitsInPlace(const QString &input, const QString &result)
{
    const QMap<QString, QString> &map = Reference::letterMap();
    int pairs = 0;
    int out = 0;
    for (int i = 0; i < input.size(); ++out) {
        check(out < result.size());
        const QString pair = input.mid(i, 2);
        if (pair.size() == 2 && map.contains(pair)) {
            check(result.at(out) == map.value(pair).at(0));
            ++pairs;
            i += 2;
            continue;
        }
        const QString single = input.mid(i, 1);
        check(result.at(out) == (map.contains(single) ? map.value(single).at(0) : input.at(i)));
        ++i;
    }
    check(out == result.size());
    return pairs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString input(int(size / 2), Qt::Uninitialized);
    std::memcpy(input.data(), data, size / 2 * 2);
    const QString copy(input.constData(), input.size());

    const QString result = Transliteration::latinToCyrillic(input);

    check(input == copy);
    check(result == Reference::latinToCyrillic(input));
    check(Transliteration::latinToCyrillic(result) == result);
    const int pairs = checkUnitsInPlace(input, result);
    check(result.size() == input.size() - pairs);
    checkEveryLevel([&] { return Transliteration::latinToCyrillic(input); });
    return 0;
}
