#pragma once
// Preprocessor helpers behind the field and member lists: a FOR_EACH over up to 256 arguments that passes a
// context along, and a test for an argument written in parentheses, which is how a list gives an entry a JSON
// name of its own: `(_health, "_Health")`.

#define PLATFORM_JSON_PARENS ()
#define PLATFORM_JSON_EXPAND(...) \
    PLATFORM_JSON_EXPAND4(PLATFORM_JSON_EXPAND4(PLATFORM_JSON_EXPAND4(PLATFORM_JSON_EXPAND4(__VA_ARGS__))))
#define PLATFORM_JSON_EXPAND4(...) \
    PLATFORM_JSON_EXPAND3(PLATFORM_JSON_EXPAND3(PLATFORM_JSON_EXPAND3(PLATFORM_JSON_EXPAND3(__VA_ARGS__))))
#define PLATFORM_JSON_EXPAND3(...) \
    PLATFORM_JSON_EXPAND2(PLATFORM_JSON_EXPAND2(PLATFORM_JSON_EXPAND2(PLATFORM_JSON_EXPAND2(__VA_ARGS__))))
#define PLATFORM_JSON_EXPAND2(...) \
    PLATFORM_JSON_EXPAND1(PLATFORM_JSON_EXPAND1(PLATFORM_JSON_EXPAND1(PLATFORM_JSON_EXPAND1(__VA_ARGS__))))
#define PLATFORM_JSON_EXPAND1(...) __VA_ARGS__

/// Expands `macro(context, argument)` for each argument.
#define PLATFORM_JSON_FOR_EACH(macro, context, ...) \
    __VA_OPT__(PLATFORM_JSON_EXPAND(PLATFORM_JSON_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define PLATFORM_JSON_FOR_EACH_STEP(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(PLATFORM_JSON_FOR_EACH_AGAIN PLATFORM_JSON_PARENS(macro, context, __VA_ARGS__))
#define PLATFORM_JSON_FOR_EACH_AGAIN() PLATFORM_JSON_FOR_EACH_STEP

#define PLATFORM_JSON_CAT(a, b) PLATFORM_JSON_CAT_(a, b)
#define PLATFORM_JSON_CAT_(a, b) a##b
#define PLATFORM_JSON_SECOND(...) PLATFORM_JSON_SECOND_(__VA_ARGS__, )
#define PLATFORM_JSON_SECOND_(a, b, ...) b
#define PLATFORM_JSON_PROBE(...) ~, 1
/// 1 if the argument is in parentheses, else 0.
#define PLATFORM_JSON_IS_PAIR(x) PLATFORM_JSON_SECOND(PLATFORM_JSON_PROBE x, 0)
#define PLATFORM_JSON_PAIR_FIRST(a, b) a
#define PLATFORM_JSON_PAIR_SECOND(a, b) b
/// The C++ name and the JSON name of an entry.
#define PLATFORM_JSON_MEMBER(x) PLATFORM_JSON_CAT(PLATFORM_JSON_MEMBER_, PLATFORM_JSON_IS_PAIR(x))(x)
#define PLATFORM_JSON_MEMBER_0(x) x
#define PLATFORM_JSON_MEMBER_1(x) PLATFORM_JSON_PAIR_FIRST x
#define PLATFORM_JSON_NAME(x) PLATFORM_JSON_CAT(PLATFORM_JSON_NAME_, PLATFORM_JSON_IS_PAIR(x))(x)
#define PLATFORM_JSON_NAME_0(x) #x
#define PLATFORM_JSON_NAME_1(x) PLATFORM_JSON_PAIR_SECOND x
