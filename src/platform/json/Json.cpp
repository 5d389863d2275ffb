/*
 * Holds the parts of typed JSON that need no template: case-blind name comparison, error reporting
 * and the date and time span codecs. A codec that meets an unfit value calls Expected, which adds
 * a description of the value and passes it to Fail, where the path is turned into text and the
 * Error is thrown.
 */
#include "platform/json/Json.h"

#include <cctype>

#include "platform/core/Format.h"

namespace platform::json {

namespace detail {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace detail

std::string Path::Text() const {
    std::vector<const Path*> chain;
    // Parents are reachable only from the inside out, so the steps are gathered here and written
    // in reverse. The root, with no parent, index or key, ends the walk and adds nothing.
    for (const Path* p = this; p && (p->parent || p->isIndex || !p->key.empty()); p = p->parent) chain.push_back(p);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path& step = **it;
        if (step.isIndex) {
            text += '[' + std::to_string(step.index) + ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.key;
        }
    }
    return text;
}

void Context::Fail(const Path& path, std::string_view message) const {
    std::string text;
    if (!name.empty()) text += std::string(name) + ": ";
    std::string place = path.Text();
    if (!place.empty()) text += place + ": ";
    text += message;
    throw Error(text);
}

void Context::Expected(const Path& path, std::string_view what, const Value& got) const {
    Fail(path, "expected " + std::string(what) + ", got " + got.Describe());
}

void Context::CheckEntries(const Path& path, std::size_t count) const {
    // Exactly kMaxTuningRows entries still pass.
    if (form == Form::Tuning && count > kMaxTuningRows)
        Fail(path, std::to_string(count) + " entries, more than the " + std::to_string(kMaxTuningRows) +
                       " that a table may hold");
}

void Codec<DateTime>::Read(const Value& v, DateTime& out, const Context& ctx, const Path& path) {
    if (v.IsString()) {
        const std::string& text = v.AsString();
        // The ISO form is tried first, and the device form only when that fails.
        std::optional<DateTime> parsed = DateTime::ParseIso(text, DateKind::Local);
        if (!parsed) parsed = ParseDeviceDateTime(text, DateKind::Local);
        if (parsed) {
            // A UTC result is converted, so the field receives local time.
            out = parsed->Kind() == DateKind::Utc ? parsed->ToLocalTime() : *parsed;
            return;
        }
    }
    ctx.Expected(path, "a date", v);
}

Value Codec<DateTime>::Write(const DateTime& in, const Context&) {
    return Value((in.Kind() == DateKind::Utc ? in.ToLocalTime() : in).ToIsoLocal());
}

void Codec<TimeSpan>::Read(const Value& v, TimeSpan& out, const Context& ctx, const Path& path) {
    // TryParse sets out only on success, so a refused text leaves the field unchanged.
    if (v.IsString() && TimeSpan::TryParse(v.AsString(), out)) return;
    ctx.Expected(path, "a time span", v);
}

Value Codec<TimeSpan>::Write(const TimeSpan& in, const Context&) {
    // The default pattern is required, being the form that TryParse reads.
    return Value(in.ToString());
}

}  // namespace platform::json
