// libFuzzer target: every UTF-16 text, lone surrogates and NUL included, must
// convert to exactly what the step-by-step reference gives, and keep the
// properties that hold for every input.
#include "latintocyrillic.h"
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

// The pairs that the one left-to-right pass matches in `text`.
int countPairs(const QString &text)
{
    const QMap<QString, QString> &map = Reference::letterMap();
    int pairs = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (map.contains(text.mid(i, 2))) {
            ++pairs;
            ++i;
        }
    }
    return pairs;
}

// Walks input and result side by side: a pair gives one unit, a letter with
// an entry gives its value, and every other unit stands unchanged in its place.
void checkUnitsInPlace(const QString &input, const QString &result)
{
    const QMap<QString, QString> &map = Reference::letterMap();
    int out = 0;
    for (int i = 0; i < input.size(); ++out) {
        check(out < result.size());
        const QString pair = input.mid(i, 2);
        if (pair.size() == 2 && map.contains(pair)) {
            check(result.at(out) == map.value(pair).at(0));
            i += 2;
            continue;
        }
        const QString single = input.mid(i, 1);
        check(result.at(out) == (map.contains(single) ? map.value(single).at(0) : input.at(i)));
        ++i;
    }
    check(out == result.size());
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
    check(result.size() == input.size() - countPairs(input));
    check(Transliteration::latinToCyrillic(result) == result);
    checkUnitsInPlace(input, result);
    return 0;
}
