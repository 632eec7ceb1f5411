/*
 * Turns the Plural-Forms text of a catalogue into an expression tree and computes from it which
 * plural form a number takes. Parse cuts out the two values with ValueOf, Parser builds the tree
 * by recursive descent, and FormFor evaluates it and keeps the result within the number of forms.
 * A failure travels up as a null node, with its message kept in the parser. Nodes are const once
 * they are linked, so copies of a rule can share one tree.
 */
#include "engine/i18n/PluralRule.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace henna {

// One node of the parsed expression: the number n, a constant, or an operator on up to three
// operands (only ?: takes three).
struct PluralRule::Node {
    enum class Op {
        N,
        Const,
        Not,
        Mul,
        Div,
        Mod,
        Add,
        Sub,
        Less,
        Greater,
        LessEq,
        GreaterEq,
        Equal,
        NotEqual,
        And,
        Or,
        Choose
    };
    // The op decides which fields count: value for Const, a for Not, a and b for the two-operand
    // operators, all three for Choose. The rest stay null or 0, so Evaluate must not follow them.
    Op op = Op::Const;
    uint64_t value = 0;
    std::shared_ptr<const Node> a, b, c;
};

namespace {

using Node = PluralRule::Node;
using Op = Node::Op;
using NodePtr = std::shared_ptr<const Node>;

// Real rules are a line long; these bounds keep a hostile header from costing anything.
constexpr std::size_t kMaxExpressionLength = 512;
// Counts the Conditional and Unary levels open at once. The whole expression takes one, and each
// open parenthesis, ?: branch or '!' takes one more, so 31 nested parentheses pass and 32 fail.
constexpr int kMaxNesting = 32;

NodePtr Make(Op op, NodePtr a = nullptr, NodePtr b = nullptr, NodePtr c = nullptr) {
    auto n = std::make_shared<Node>();
    n->op = op;
    n->a = std::move(a);
    n->b = std::move(b);
    n->c = std::move(c);
    return n;
}

// Recursive descent over C's precedence levels, lowest first: ?:, ||, &&, == !=, < > <= >=,
// + -, * / %, !, then n, numbers and parentheses.
class Parser {
  public:
    // Keeps only a view: the text must outlive the parser.
    explicit Parser(std::string_view text) : text_(text) {}

    NodePtr ParseAll() {
        NodePtr e = Conditional();
        // Trailing spaces are fine, but anything else left over is an error: "n 1" parses n and
        // then fails on the '1'.
        Skip();
        if (e && pos_ != text_.size())
            return Fail("unexpected '" + std::string(1, text_[pos_]) + "'");
        return e;
    }
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    void Skip() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    // Moves past the token only when it is there; otherwise just the spaces are skipped, so
    // callers can try one token after another. pos_ never exceeds the text's size, which substr
    // needs in order not to throw.
    bool Eat(std::string_view token) {
        Skip();
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }
    // The first message wins, as it comes from the place where parsing really stopped.
    NodePtr Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return nullptr;
    }

    // Both branches are full conditionals, so "n==1 ? 0 : n==2 ? 1 : 2" puts the second test in
    // the else branch of the first. The failing returns leave depth_ raised, which does not matter
    // because a null node ends the whole parse.
    NodePtr Conditional() {
        if (++depth_ > kMaxNesting) return Fail("nested too deeply");
        NodePtr test = Or();
        if (test && Eat("?")) {
            NodePtr yes = Conditional();
            if (!yes) return nullptr;
            if (!Eat(":")) return Fail("'?' without ':'");
            NodePtr no = Conditional();
            if (!no) return nullptr;
            test = Make(Op::Choose, test, yes, no);
        }
        --depth_;
        return test;
    }
    // The pattern of all the two-operand levels: operands come from the next tighter level, and
    // the loop hangs what it has so far under the new node as its left side. A null left skips the
    // loop and is returned as the failure.
    NodePtr Or() {
        NodePtr left = And();
        while (left && Eat("||")) {
            NodePtr right = And();
            if (!right) return nullptr;
            left = Make(Op::Or, left, right);
        }
        return left;
    }
    NodePtr And() {
        NodePtr left = Equality();
        while (left && Eat("&&")) {
            NodePtr right = Equality();
            if (!right) return nullptr;
            left = Make(Op::And, left, right);
        }
        return left;
    }
    NodePtr Equality() {
        NodePtr left = Relation();
        while (left) {
            Op op;
            if (Eat("=="))
                op = Op::Equal;
            else if (Eat("!="))
                op = Op::NotEqual;
            else
                break;
            NodePtr right = Relation();
            if (!right) return nullptr;
            left = Make(op, left, right);
        }
        return left;
    }
    NodePtr Relation() {
        NodePtr left = Sum();
        while (left) {
            Op op;
            // The two-character operators first, so "<=" is not read as "<" and "=".
            if (Eat("<="))
                op = Op::LessEq;
            else if (Eat(">="))
                op = Op::GreaterEq;
            else if (Eat("<"))
                op = Op::Less;
            else if (Eat(">"))
                op = Op::Greater;
            else
                break;
            NodePtr right = Sum();
            if (!right) return nullptr;
            left = Make(op, left, right);
        }
        return left;
    }
    // Looping instead of recursing on the right groups from the left, as C does: "n-2-1" is
    // (n-2)-1, not n-(2-1).
    NodePtr Sum() {
        NodePtr left = Product();
        while (left) {
            Op op;
            if (Eat("+"))
                op = Op::Add;
            else if (Eat("-"))
                op = Op::Sub;
            else
                break;
            NodePtr right = Product();
            if (!right) return nullptr;
            left = Make(op, left, right);
        }
        return left;
    }
    // Grouping from the left matters here too: "n%100/10" for 123 is 23/10, which gives 2.
    NodePtr Product() {
        NodePtr left = Unary();
        while (left) {
            Op op;
            if (Eat("*"))
                op = Op::Mul;
            else if (Eat("/"))
                op = Op::Div;
            else if (Eat("%"))
                op = Op::Mod;
            else
                break;
            NodePtr right = Unary();
            if (!right) return nullptr;
            left = Make(op, left, right);
        }
        return left;
    }
    NodePtr Unary() {
        // "!=" belongs to Equality; a lone '!' is a negation.
        Skip();
        if (pos_ < text_.size() && text_[pos_] == '!' &&
            (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '=')) {
            ++pos_;
            // A run of '!' recurses without passing through Conditional, so it needs its own count
            // against the limit.
            if (++depth_ > kMaxNesting) return Fail("nested too deeply");
            NodePtr operand = Unary();
            --depth_;
            return operand ? Make(Op::Not, operand) : nullptr;
        }
        return Primary();
    }
    NodePtr Primary() {
        Skip();
        if (pos_ >= text_.size()) return Fail("the expression ends too soon");
        const char c = text_[pos_];
        if (c == 'n') {
            ++pos_;
            return Make(Op::N);
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            uint64_t value = 0;
            // Stops at the first character that is no digit; a value that does not fit in 64 bits
            // is refused.
            const auto [end, ec] =
                std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
            if (ec != std::errc()) return Fail("a number out of range");
            pos_ = static_cast<std::size_t>(end - text_.data());
            // The node's op is already Const by default.
            auto node = std::make_shared<Node>();
            node->value = value;
            return node;
        }
        if (c == '(') {
            ++pos_;
            // Parentheses start again at the loosest level, so any operator may stand inside.
            NodePtr inner = Conditional();
            if (!inner) return nullptr;
            if (!Eat(")")) return Fail("'(' without ')'");
            return inner;
        }
        return Fail("unexpected '" + std::string(1, c) + "'");
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::string error_;
};

// Computes in unsigned 64-bit numbers, with comparisons and logic giving 0 or 1 as in C. For
// "n%10==1 && n%100!=11 ? 0 : 1", 21 gives 0 (1==1, 21!=11) while 11 gives 1 (11!=11 is false).
uint64_t Evaluate(const Node& e, uint64_t n) {
    switch (e.op) {
        case Op::N:
            return n;
        case Op::Const:
            return e.value;
        case Op::Not:
            return Evaluate(*e.a, n) == 0 ? 1 : 0;
        case Op::Choose:
            return Evaluate(*e.a, n) != 0 ? Evaluate(*e.b, n) : Evaluate(*e.c, n);
        case Op::And:
            return Evaluate(*e.a, n) != 0 && Evaluate(*e.b, n) != 0 ? 1 : 0;
        case Op::Or:
            return Evaluate(*e.a, n) != 0 || Evaluate(*e.b, n) != 0 ? 1 : 0;
        default:
            break;
    }
    // Only two-operand operators get here. The ones above return first because they lack a second
    // operand or must not evaluate every operand.
    const uint64_t l = Evaluate(*e.a, n), r = Evaluate(*e.b, n);
    switch (e.op) {
        case Op::Mul:
            return l * r;
        // gettext's own evaluator stops the program on a division by zero; a bad rule in a
        // catalogue should cost a wrong word at worst, so it reads as 0.
        case Op::Div:
            return r == 0 ? 0 : l / r;
        case Op::Mod:
            return r == 0 ? 0 : l % r;
        case Op::Add:
            return l + r;
        // Below zero this wraps: n-2 for n = 1 is the largest 64-bit value, so "n-2 < 3" is false.
        case Op::Sub:
            return l - r;
        case Op::Less:
            return l < r ? 1 : 0;
        case Op::Greater:
            return l > r ? 1 : 0;
        case Op::LessEq:
            return l <= r ? 1 : 0;
        case Op::GreaterEq:
            return l >= r ? 1 : 0;
        case Op::Equal:
            return l == r ? 1 : 0;
        case Op::NotEqual:
            return l != r ? 1 : 0;
        default:
            return 0;
    }
}

// The text after "key=" up to the next ';' (or the end), trimmed; nothing when key is absent.
std::optional<std::string_view> ValueOf(std::string_view forms, std::string_view key) {
    std::size_t at = 0;
    // In "nplurals=2; plural=n != 1;" the key "plural" is first found at 1, after a letter, and
    // passed over; the next find, at 12, gives "n != 1".
    while ((at = forms.find(key, at)) != std::string_view::npos) {
        // A whole word: "plural=" must not be found inside "nplurals=".
        const bool wordStart = at == 0 || !std::isalpha(static_cast<unsigned char>(forms[at - 1]));
        std::size_t eq = at + key.size();
        while (eq < forms.size() && forms[eq] == ' ')
            ++eq;
        if (wordStart && eq < forms.size() && forms[eq] == '=') {
            const std::size_t end = forms.find(';', eq + 1);
            std::string_view value = forms.substr(
                eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1);
            // The trimming also serves nplurals, as std::from_chars accepts no leading space and
            // Parse wants no characters left over.
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
                value.remove_prefix(1);
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
                value.remove_suffix(1);
            return value;
        }
        at += key.size();
    }
    return std::nullopt;
}

}  // namespace

// The rule n != 1, which a catalogue without a Plural-Forms header keeps: 1 gives 0, and every
// other number, 0 included, gives 1.
PluralRule::PluralRule() {
    auto notOne = std::make_shared<Node>();
    notOne->op = Op::NotEqual;
    notOne->a = Make(Op::N);
    auto one = std::make_shared<Node>();
    one->value = 1;
    notOne->b = one;
    expression_ = notOne;
}

PluralRule::~PluralRule() = default;
PluralRule::PluralRule(const PluralRule&) = default;
PluralRule& PluralRule::operator=(const PluralRule&) = default;
// Moving leaves the source without an expression, so it must be assigned again before FormFor is
// called on it.
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::Parse(std::string_view forms, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<PluralRule> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto count = ValueOf(forms, "nplurals");
    const auto expression = ValueOf(forms, "plural");
    if (!count || !expression) return fail("it needs both nplurals= and plural=");
    int n = 0;
    const auto [end, ec] = std::from_chars(count->data(), count->data() + count->size(), n);
    // Comparing end refuses a number with something after it, such as "2x".
    if (ec != std::errc() || end != count->data() + count->size() || n < 1 || n > kMaxForms)
        return fail("nplurals must be a whole number from 1 to " + std::to_string(kMaxForms));
    if (expression->size() > kMaxExpressionLength) return fail("the plural expression is too long");
    Parser parser(*expression);
    NodePtr parsed = parser.ParseAll();
    if (!parsed) return fail("the plural expression cannot be read: " + parser.error());
    PluralRule rule;
    rule.count_ = n;
    rule.expression_ = std::move(parsed);
    return rule;
}

int PluralRule::FormFor(uint64_t n) const {
    // Compared as 64-bit before narrowing, so a huge result cannot turn into a negative index. A
    // result outside the forms falls back to the first: with nplurals=2 and plural=n, 1 gives 1
    // but 5 gives 0.
    const uint64_t form = Evaluate(*expression_, n);
    return form < static_cast<uint64_t>(count_) ? static_cast<int>(form) : 0;
}

}  // namespace henna
