/*
 * Fills in the placeholders of a text. substitute puts in the value of a plain name as it stands
 * and gives anything else in braces to Arithmetic, which splits it into tokens and uses them up
 * from the front. There sum calls product and product calls factor, so * and / bind tighter, and
 * factor calls sum again for brackets. Inserted values are not searched for further placeholders.
 */
#include "skinpack/Values.h"

#include "runtime/base/Error.h"

#include <QRegularExpression>

namespace oru::skinpack {
namespace {

QString valueOf(const QString& name, const Values& values)
{
    if (!values.contains(name))
        throw Error("\"" + name + "\" has no value");
    return values[name];
}

/// Works out + - * / and brackets over numbers and names.
class Arithmetic {
public:
    Arithmetic(const QString& text, const Values& values) : _text(text), _values(values)
    {
        // Splits "2*(w+1.5)" into 2 * ( w + 1.5 ) and drops blanks.
        static const QRegularExpression token(R"([\w.]+|\S)");
        for (const auto& match : token.globalMatch(text))
            _tokens.append(match.captured());
    }

    double result()
    {
        // Leftover tokens mean a malformed sum: "2 3" yields 2 and leaves 3. A division by zero
        // shows up here as a result that is not finite.
        const double value = sum();
        if (!_tokens.isEmpty() || !std::isfinite(value))
            fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Error("cannot work out {" + _text + '}'); }

    bool take(const char* symbol)
    {
        const bool isNext = _tokens.value(0) == symbol;
        if (isNext)
            _tokens.removeFirst();
        return isNext;
    }

    double sum()
    {
        // Looping works from left to right, so 10-4-3 is 3 and not 9.
        for (double value = product();;) {
            if (take("+"))
                value += product();
            else if (take("-"))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        for (double value = factor();;) {
            if (take("*"))
                value *= factor();
            else if (take("/"))
                value /= factor();
            else
                return value;
        }
    }

    double factor()
    {
        if (take("-"))
            return -factor();
        if (take("(")) {
            const double value = sum();
            if (!take(")"))
                fail();
            return value;
        }
        if (_tokens.isEmpty())
            fail();
        const QString word = _tokens.takeFirst();
        bool isNumber = false;
        // A named value must itself be a plain number here, so "10px" fails in a sum though {name}
        // alone would insert it.
        const double value = (word[0].isLetter() ? valueOf(word, _values) : word).toDouble(&isNumber);
        if (!isNumber)
            fail();
        return value;
    }

    QString _text;
    const Values& _values;
    QStringList _tokens;
};

}

QString substitute(const QString& text, const Values& values)
{
    static const QRegularExpression placeholder(R"(\{([^{}]*)\})");
    static const QRegularExpression name(R"(\A[A-Za-z]\w*\z)");
    QString result;
    qsizetype done = 0;
    for (const auto& match : placeholder.globalMatch(text)) {
        const QString inner = match.captured(1);
        result += text.sliced(done, match.capturedStart() - done);
        // A computed number keeps six significant digits: 1234.567 * 1 becomes 1234.57.
        result +=
            name.match(inner).hasMatch() ? valueOf(inner, values) : QString::number(Arithmetic(inner, values).result());
        done = match.capturedEnd();
    }
    return result + text.sliced(done);
}

}
