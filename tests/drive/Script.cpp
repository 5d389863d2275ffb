/*
 * Turns play-script text into a Script: an options list and a flat list of typed steps, without
 * running any of them. ReadScript loads a file and passes its text to ParseScript, which drives
 * one Parser. The Parser cuts the text into lines, Tokenize splits a line into tokens, and a Line
 * cursor hands these to the Read functions that build objects, conditions and values. An include
 * re-enters the same Parser, so its steps land in place and the order flags carry across files.
 * Bad input throws ScriptError with file, line number and reason, so a caller gets a complete
 * Script or none.
 */
#include "drive/Script.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace drive {
namespace {

// One word or quoted text. `quoted` is kept because the quotes themselves are dropped from `text`,
// and the grammar treats the word with and the text "with" differently.
struct Token {
    std::string text;
    bool quoted = false;
    std::size_t end = 0;  // offset just past the token in its line
};

// Splits a line into words and "quoted texts" (with \" and \\ inside quotes).
std::vector<Token> Tokenize(const std::string& line, const Origin& at) {
    // Quotes open a quoted text only at the start of a token: a"b c" gives the two words a"b and
    // c". An empty "" still yields a token, with empty text, while an unquoted token has at least
    // one character.
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        // The cast matters: isspace is undefined for negative values, which bytes of non-ASCII
        // text can be where char is signed.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash takes the next character as it stands, whichever it is, so \n gives
                // the letter n and not a line break.
                if (c == '\\' && i < line.size()) {
                    t.text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += c;
                }
            }
            // Thrown directly with the origin, since the Line that offers Fail is built from the
            // finished tokens.
            if (!closed) throw ScriptError(at.Where() + ": a quoted text is not closed");
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) t.text += line[i++];
        }
        t.end = i;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Strips blanks from both ends. Blank input returns early, because there is no last character to
// measure to.
std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

/// Reads the tokens of one line, with its origin for messages.
class Line {
public:
    // Keeps a reference to the origin, so the Origin must outlive the Line; Parse holds it for the
    // whole loop pass.
    Line(const Origin& at, std::vector<Token> tokens) : at_(at), tokens_(std::move(tokens)) {}

    [[noreturn]] void Fail(const std::string& reason) const { throw ScriptError(at_.Where() + ": " + reason); }
    bool AtEnd() const { return next_ >= tokens_.size(); }
    // The reference points into the token list and is valid until TakeWithin shortens that list.
    // Running out of tokens is a script error here, not undefined access.
    const Token& Peek() const {
        if (AtEnd()) Fail("the line ends too early");
        return tokens_[next_];
    }
    // Matches bare words only, so a quoted text is never mistaken for a keyword. At the end of the
    // line it returns false rather than failing, which lets callers probe for optional parts.
    bool PeekIs(const char* word) const { return !AtEnd() && !tokens_[next_].quoted && tokens_[next_].text == word; }
    // Returns a copy, so the caller's token does not depend on the list afterwards.
    Token Take() {
        const Token& t = Peek();
        ++next_;
        return t;
    }
    // Accepts quoted tokens too, so a key or name with spaces can be written in quotes. `what`
    // names the missing part in the message.
    std::string Word(const char* what) {
        if (AtEnd()) Fail(std::string("missing ") + what);
        return Take().text;
    }
    void Expect(const char* word) {
        if (!PeekIs(word)) Fail(std::string("expected '") + word + "'");
        ++next_;
    }
    double Number(const char* what) {
        const std::string text = Word(what);
        try {
            std::size_t used = 0;
            const double value = std::stod(text, &used);
            // stod stops at the first character it cannot use: for "3x" it returns 3 with used =
            // 1, while the size is 2. The throw is caught just below, so this case gets the same
            // message as text with no number at all.
            if (used != text.size()) throw std::invalid_argument(text);
            return value;
        } catch (const std::exception&) {
            Fail(std::string(what) + " must be a number, not '" + text + "'");
        }
    }
    /// The raw rest of the line after the last token taken (a quoted text on its own is unquoted).
    std::string Rest(const std::string& raw) {
        if (AtEnd()) return {};
        // A single quoted token gives its text with escapes resolved. Otherwise the slice comes
        // from the raw line, so inner spacing and quotes survive: the JSON {"a":  1} spans two
        // tokens yet comes back unchanged.
        if (next_ + 1 == tokens_.size() && tokens_[next_].quoted) return tokens_[next_++].text;
        const std::size_t from = next_ == 0 ? 0 : tokens_[next_ - 1].end;
        const std::size_t to = tokens_.back().end;  // a dropped `within` is not part of the rest
        next_ = tokens_.size();
        return Trim(raw.substr(from, to - from));
    }
    // Rejects leftovers, so a surplus word stops the script instead of being ignored.
    void End() const {
        if (!AtEnd()) Fail("unexpected '" + tokens_[next_].text + "'");
    }
    /// Drops a trailing `within SECONDS` and returns it.
    std::optional<double> TakeWithin() {
        // Looks at the second-last token only, and a quoted "within" does not count. AtEnd
        // compares with >=, so the cursor stays valid after the list shrinks.
        if (tokens_.size() >= 2 && !tokens_[tokens_.size() - 2].quoted &&
            tokens_[tokens_.size() - 2].text == "within") {
            // Copied before the resize, which destroys the token it comes from.
            const std::string text = tokens_.back().text;
            tokens_.resize(tokens_.size() - 2);
            try {
                return std::stod(text);
            } catch (const std::exception&) {
                Fail("'within' needs a number of seconds");
            }
        }
        return std::nullopt;
    }

private:
    const Origin& at_;
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
};

// Takes one bare token and, if the word with follows, a quoted text. Whatever comes next (of,
// from, an axis, a distance) is left for the caller.
ObjectQuery ReadObject(Line& line) {
    const Token t = line.Take();
    if (t.quoted) line.Fail("an object is named without quotes; use tap \"text\" for a text");
    ObjectQuery q;
    q.path = t.text;
    // For Row[3], open is 3 and the size 6, so the index text is substr(4, 1) = "3" and the path
    // is cut to Row. Empty brackets make stoi throw and end in the message below.
    if (auto open = q.path.find('['); open != std::string::npos && q.path.back() == ']') {
        try {
            q.index = std::stoi(q.path.substr(open + 1, q.path.size() - open - 2));
        } catch (const std::exception&) {
            line.Fail("the index in '" + t.text + "' is not a number");
        }
        q.path.resize(open);
    }
    // Checked after the index is cut off, so that [2] without a name is caught as well.
    if (q.path.empty()) line.Fail("an object needs a name");
    if (line.PeekIs("with")) {
        line.Take();
        const Token text = line.Take();
        if (!text.quoted) line.Fail("'with' needs a quoted text");
        q.withText = text.text;
    }
    return q;
}

// A text is a literal only if stod uses all of it; otherwise it is a kept name. So 12 is a number,
// while 12a and score are names. Whether such a name was ever set by `let` is not checked here.
Operand ReadOperand(Line& line) {
    Operand o;
    const std::string text = line.Word("a value");
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size()) {
            o.literal = value;
            return o;
        }
    } catch (const std::exception&) {
    }
    o.name = text;
    return o;
}

// The first word picks the kind, and anything unknown is read as a comparison. The caller must
// remove a trailing `within` first, or it would be read as part of the condition.
Condition ReadCondition(Line& line, const std::string& raw) {
    Condition c;
    if (line.PeekIs("not")) {
        line.Take();
        c.negated = true;
    }
    using Kind = Condition::Kind;
    // A quoted first token leaves head empty and so goes to the comparison. That lets a kept name
    // equal to a keyword be used: "text" > 3 compares the name text.
    const std::string head = line.Peek().quoted ? std::string() : line.Peek().text;
    if (head == "shown") {
        line.Take();
        c.kind = Kind::Shown;
        c.object = ReadObject(line);
    } else if (head == "text" || head == "log") {
        line.Take();
        c.kind = head == "text" ? Kind::Text : Kind::Log;
        const Token t = line.Take();
        if (!t.quoted) line.Fail("'" + head + "' needs a quoted text");
        c.text = t.text;
    } else if (head == "stored") {
        line.Take();
        c.text = line.Word("a key");
        const std::string how = line.Word("'is' or 'contains'");
        if (how != "is" && how != "contains") line.Fail("expected 'is' or 'contains', not '" + how + "'");
        c.kind = how == "is" ? Kind::StoredIs : Kind::StoredContains;
        // May be empty, unlike an event or scene name: `stored KEY is` with nothing after it gives
        // an empty value.
        c.value = line.Rest(raw);
    } else if (head == "clear") {
        line.Take();
        c.kind = Kind::ClearOf;
        c.object = ReadObject(line);
        line.Expect("of");
        c.over = ReadObject(line);
    } else if (head == "event" || head == "scene") {
        line.Take();
        c.kind = head == "event" ? Kind::Event : Kind::Scene;
        c.text = line.Rest(raw);
        if (c.text.empty()) line.Fail("'" + head + "' needs a name");
    } else {
        // The parts must be separated by spaces, since a<3 is a single token. `score > base + 5`
        // gives a = score, op = '>', b = base and c = 5.
        c.kind = Kind::Compare;
        c.a = ReadOperand(line);
        const std::string op = line.Word("a comparison");
        if (op != "<" && op != "=" && op != ">") line.Fail("expected <, = or >, not '" + op + "'");
        c.op = op[0];
        c.b = ReadOperand(line);
        if (!line.AtEnd()) {
            line.Expect("+");
            c.c = ReadOperand(line);
        }
    }
    // Tested after the branches because the kind is not known when `not` is read.
    if (c.negated && c.kind != Kind::Shown && c.kind != Kind::Text && c.kind != Kind::Log)
        line.Fail("'not' goes only with shown, text and log");
    line.End();
    return c;
}

// Reads what follows the = of a `let`, to the end of the line. Branches either set the kind or
// fail, so the default kind is never returned by accident.
Value ReadValue(Line& line) {
    Value v;
    const std::string kind = line.Word("number, screen, stored or count");
    if (kind == "number") {
        v.kind = Value::Kind::NumberIn;
        v.object = ReadObject(line);
    } else if (kind == "screen") {
        v.object = ReadObject(line);
        const std::string axis = line.Word("x or y");
        if (axis != "x" && axis != "y") line.Fail("a screen position is 'x' or 'y', not '" + axis + "'");
        v.kind = axis == "x" ? Value::Kind::ScreenX : Value::Kind::ScreenY;
        if (!line.AtEnd()) {
            line.Expect("from");
            v.from = ReadObject(line);
        }
    } else if (kind == "stored") {
        v.kind = Value::Kind::Stored;
        v.key = line.Word("a key");
        if (!line.AtEnd()) v.pointer = line.Word("a pointer");
    } else if (kind == "count") {
        line.Expect("event");
        v.kind = Value::Kind::EventCount;
        v.key = line.Word("an event name");
    } else {
        line.Fail(
            "a value is 'number OBJECT', 'screen OBJECT x|y [from OBJECT]', 'stored KEY [/POINTER]' or 'count event "
            "NAME', not '" +
            kind + "'");
    }
    line.End();
    return v;
}

// Collects one script. The flags and the step list are shared by the recursive Parse calls for
// includes, so a Parser serves one script.
class Parser {
public:
    Script script;

    void Parse(const std::string& text, const std::string& name, int depth) {
        // The script itself is depth 0, so includes may nest eight deep. This also ends a file
        // that includes itself.
        if (depth > 8) throw ScriptError(name + ": includes nest too deeply");
        std::istringstream in(text);
        std::string raw;
        int number = 0;
        while (std::getline(in, raw)) {
            // Counted before blank and comment lines are skipped, so the number matches the line
            // in the file.
            ++number;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            // The trimmed copy is for the origin; ParseLine also gets the raw line, because token
            // offsets count from its untrimmed start.
            Origin at{name, number, Trim(raw)};
            if (at.text.empty() || at.text[0] == '#') continue;
            ParseLine(at, raw, name, depth);
        }
    }

private:
    // Set by the first added step, after which `options` is refused.
    bool sawStep_ = false;
    // Set by `start`, even one in an included file, after which `store` and `tune` are refused.
    bool started_ = false;

    void Add(const Origin& at, Action action) {
        script.steps.push_back({at, std::move(action)});
        sawStep_ = true;
    }

    void ParseLine(const Origin& at, const std::string& raw, const std::string& name, int depth) {
        Line line(at, Tokenize(raw, at));
        const std::string verb = line.Word("a step");
        if (verb == "options") {
            if (sawStep_ || depth > 0) line.Fail("'options' must be the script's first line");
            while (!line.AtEnd()) script.options.push_back(line.Take().text);
            return;
        }
        if (verb == "include") {
            const std::string file = line.Word("a file");
            line.End();
            // Relative to the including file, not the working directory; an absolute path replaces
            // the parent altogether.
            const auto path = std::filesystem::path(name).parent_path() / file;
            std::ifstream in(path);
            if (!in) line.Fail("cannot read included file " + path.string());
            std::stringstream all;
            all << in.rdbuf();
            // The included path becomes the name, so messages point into that file and its own
            // includes resolve from its folder.
            Parse(all.str(), path.string(), depth + 1);
            return;
        }
        if ((verb == "store" || verb == "tune") && started_) line.Fail("'" + verb + "' comes before 'start'");
        // The step is added after its line has been read in full, so a failing line leaves no
        // half-built step.
        Add(at, ParseAction(verb, line, raw));
    }

    // Builds the step for one verb and consumes the rest of its line. Fail does not return, so the
    // unknown verb at the bottom needs no return value.
    Action ParseAction(const std::string& verb, Line& line, const std::string& raw) {
        if (verb == "store") {
            steps::Store s;
            s.key = line.Word("a key");
            // An empty text is allowed here, while `tune` insists on a patch.
            s.text = line.Rest(raw);
            return s;
        }
        if (verb == "tune") {
            steps::Tune t;
            if (line.PeekIs("tester")) {
                line.Take();
                t.tester = true;
            }
            t.key = line.Word("a key");
            // No JSON text begins with a slash, so a bare word that does can only be the pointer.
            if (!line.AtEnd() && !line.Peek().quoted && line.Peek().text.starts_with("/")) t.pointer = line.Take().text;
            t.json = line.Rest(raw);
            if (t.json.empty()) line.Fail("'tune' needs a JSON patch");
            return t;
        }
        if (verb == "fail") {
            steps::Fail f;
            f.service = line.Word("a service");
            const std::string state = line.Word("on or off");
            if (state != "on" && state != "off") line.Fail("expected on or off, not '" + state + "'");
            f.on = state == "on";
            line.End();
            return f;
        }
        if (verb == "clock") {
            steps::Clock c;
            const std::string text = line.Word("a time");
            try {
                // stod can throw out_of_range as well as invalid_argument, hence the catch of
                // their common base.
                c.seconds = ParseDuration(text);
            } catch (const std::exception&) {
                line.Fail("a time is like +25h, -2d, 90s or 10m, not '" + text + "'");
            }
            line.End();
            return c;
        }
        if (verb == "start") {
            started_ = true;
            steps::Start s;
            s.scene = line.Rest(raw);
            return s;
        }
        if (verb == "restart") {
            line.End();
            return steps::Restart{};
        }
        if (verb == "wait") {
            steps::Wait w;
            w.seconds = line.Number("seconds");
            line.End();
            if (w.seconds < 0) line.Fail("cannot wait a negative time");
            return w;
        }
        if (verb == "expect") return steps::Expect{ReadCondition(line, raw)};
        if (verb == "until" || verb == "autoplay") {
            bool novice = false;
            if (verb == "autoplay") {
                novice = line.PeekIs("novice");
                if (novice) line.Expect("novice");
                line.Expect("until");
            }
            // Must come before ReadCondition, whose event and scene names run to the end of the
            // line. `until event level done within 5` yields 5 here and then the name "level
            // done".
            const auto within = line.TakeWithin();
            Condition condition = ReadCondition(line, raw);
            // The fallbacks 30 and 300, like 60 for `leave`, repeat the member defaults in
            // Script.h; change both together.
            if (verb == "until") return steps::Until{condition, within.value_or(30)};
            return steps::Autoplay{condition, within.value_or(300), novice};
        }
        if (verb == "let") {
            steps::Let l;
            l.name = line.Word("a name");
            line.Expect("=");
            l.value = ReadValue(line);
            return l;
        }
        if (verb == "allow") {
            line.Expect("error");
            const Token t = line.Take();
            if (!t.quoted) line.Fail("'allow error' needs a quoted text");
            line.End();
            return steps::AllowError{t.text};
        }
        if (verb == "tap") {
            steps::Tap t;
            // A quoted text leaves `object` unset, which is what tells the two forms of tap apart.
            if (line.Peek().quoted) {
                t.text = line.Take().text;
            } else {
                t.object = ReadObject(line);
            }
            line.End();
            return t;
        }
        if (verb == "drag") {
            steps::Drag d;
            d.object = ReadObject(line);
            d.dx = line.Number("DX");
            d.dy = line.Number("DY");
            if (!line.AtEnd()) d.hold = line.Number("SECONDS");
            line.End();
            return d;
        }
        if (verb == "key") {
            steps::Key k;
            k.name = line.Word("a key name");
            if (!line.AtEnd()) k.seconds = line.Number("seconds");
            line.End();
            return k;
        }
        if (verb == "monkey") {
            steps::Monkey m;
            m.count = static_cast<int>(line.Number("a count"));
            line.End();
            return m;
        }
        if (verb == "leave") {
            const auto within = line.TakeWithin();
            line.End();
            return steps::Leave{within.value_or(60)};
        }
        if (verb == "screen") {
            line.End();
            return steps::Screen{};
        }
        if (verb == "check") {
            line.End();
            return steps::Check{};
        }
        if (verb == "shot") {
            steps::Shot s;
            s.file = line.Word("a file");
            line.End();
            return s;
        }
        line.Fail("unknown step '" + verb + "'");
    }
};

}  // namespace

// Writes the query back in script notation, for example Row[3] with "Ok".
std::string ObjectQuery::Describe() const {
    std::string d = path;
    if (index) d += "[" + std::to_string(*index) + "]";
    if (withText) d += " with \"" + *withText + "\"";
    return d;
}

std::string Condition::Describe() const {
    const std::string no = negated ? "not " : "";
    // to_string prints six decimals, so a literal 5 reads as 5.000000.
    auto operand = [](const Operand& o) { return o.literal ? std::to_string(*o.literal) : o.name; };
    switch (kind) {
        case Kind::Shown: return no + "shown " + object.Describe();
        case Kind::Text: return no + "text \"" + text + "\"";
        case Kind::StoredIs: return "stored " + text + " is " + value;
        case Kind::StoredContains: return "stored " + text + " contains " + value;
        case Kind::Event: return "event " + text;
        case Kind::Scene: return "scene " + text;
        case Kind::Log: return "log \"" + text + "\"";
        case Kind::ClearOf: return "clear " + object.Describe() + " of " + over.Describe();
        case Kind::Compare: {
            std::string d = operand(a) + " " + op + " " + operand(b);
            if (c) d += " + " + operand(*c);
            return d;
        }
    }
    return {};
}

// The last character is the unit and all before it must be a number: "+25h" gives 25 * 3600 =
// 90000, "-2d" gives -172800. A lone "h" is too short, and "5xh" fails because stod uses one of
// two characters.
double ParseDuration(const std::string& text) {
    if (text.size() < 2) throw std::invalid_argument(text);
    const char unit = text.back();
    std::size_t used = 0;
    const std::string number = text.substr(0, text.size() - 1);
    const double value = std::stod(number, &used);
    if (used != number.size()) throw std::invalid_argument(text);
    switch (unit) {
        case 's': return value;
        case 'm': return value * 60;
        case 'h': return value * 3600;
        case 'd': return value * 86400;
    }
    throw std::invalid_argument(text);
}

Script ParseScript(const std::string& text, const std::string& name) {
    Parser parser;
    parser.Parse(text, name, 0);
    // A member is not moved implicitly on return, so without std::move the whole script would be
    // copied.
    return std::move(parser.script);
}

Script ReadScript(const std::string& path) {
    std::ifstream in(path);
    // No line has been read yet, so this message carries the path without a line number.
    if (!in) throw ScriptError(path + ": cannot read the script");
    std::stringstream all;
    all << in.rdbuf();
    return ParseScript(all.str(), path);
}

}  // namespace drive
