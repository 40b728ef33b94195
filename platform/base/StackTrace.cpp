#include "platform/base/StackTrace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#if CELLBLOCK_HAVE_LIBBACKTRACE
#include <backtrace.h>
#endif

#include "platform/base/Demangle.h"

namespace Base {
namespace {

constexpr int kMaxDepth = 128;

// ---- Reading demangled names ----------------------------------------------------------

bool IsOpen(char c) { return c == '<' || c == '(' || c == '[' || c == '{'; }
bool IsClose(char c) { return c == '>' || c == ')' || c == ']' || c == '}'; }

// Length of an operator's symbol when `s` at `i` starts with "operator" (so that "operator<"
// or "operator()" is not read as brackets); 0 otherwise.
std::size_t OperatorLength(std::string_view s, std::size_t i) {
    constexpr std::string_view kOperator = "operator";
    if (s.substr(i, kOperator.size()) != kOperator) return 0;
    if (i > 0 && (std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_')) return 0;
    std::size_t j = i + kOperator.size();
    if (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) return 0;
    if (s.substr(j, 2) == "()" || s.substr(j, 2) == "[]") return j + 2 - i;
    if (j < s.size() && s[j] == ' ') return j - i;  // "operator new", conversion operators
    while (j < s.size() && std::string_view("<>=!+-*/%^&|~,").find(s[j]) != std::string_view::npos) ++j;
    return j - i;
}

// Calls `visit(i, c, depth)` for each character of `s` outside operator symbols, with the
// bracket depth around it (both brackets of a top-level group are at depth 0).
template <class Visit>
void WalkBrackets(std::string_view s, Visit visit) {
    int depth = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t op = OperatorLength(s, i); op > 0) {
            i += op;
            continue;
        }
        const char c = s[i];
        if (IsClose(c)) --depth;
        visit(i, c, depth);
        if (IsOpen(c)) ++depth;
        ++i;
    }
}

// The parts of `s` between top-level occurrences of `separator`.
std::vector<std::string_view> SplitTopLevel(std::string_view s, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    WalkBrackets(s, [&](std::size_t i, char, int depth) {
        if (depth == 0 && i >= start && s.substr(i, separator.size()) == separator) {
            parts.push_back(s.substr(start, i - start));
            start = i + separator.size();
        }
    });
    parts.push_back(s.substr(start));
    return parts;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void EraseAll(std::string& s, std::string_view from, char until) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at)) {
        const std::size_t end = s.find(until, at);
        s.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    }
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// The short name of a type as a C++ demangler writes it: qualifiers of passing
// ("const", "&") and namespaces dropped, the standard text types by their usual names.
std::string ShortTypeName(std::string_view type) {
    std::string t(TrimBlanks(type));
    ReplaceAll(t, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    ReplaceAll(t, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    ReplaceAll(t, "std::basic_string_view<char, std::char_traits<char> >", "std::string_view");
    while (true) {
        if (t.ends_with("&")) {
            t.pop_back();
        } else if (t.ends_with(" const")) {
            t.resize(t.size() - 6);
        } else if (t.starts_with("const ")) {
            t.erase(0, 6);
        } else {
            break;
        }
    }
    const std::vector<std::string_view> parts = SplitTopLevel(t, "::");
    return std::string(TrimBlanks(parts.back()));
}

struct NamespaceRegistry {
    std::mutex lock;
    std::set<std::string, std::less<>> names;  // "Varnok::Core"
};

NamespaceRegistry& Namespaces() {
    static NamespaceRegistry registry;
    return registry;
}

std::string Join(const std::vector<std::string_view>& parts, std::size_t from, std::size_t to, std::string_view sep) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) out += sep;
        out += parts[i];
    }
    return out;
}

// ---- Method identities ----------------------------------------------------------------

int MethodIdOf(const std::string& signature) {
    static std::mutex lock;
    static std::unordered_map<std::string, int> ids;
    std::lock_guard guard(lock);
    const auto [it, added] = ids.try_emplace(signature, static_cast<int>(ids.size()) + 1);
    return it->second;
}

// A frame from a (mangled or plain) symbol name, with its identity.
StackFrame FrameOfSymbol(const char* symbol, const char* file, int line) {
    const std::string demangled = Demangle(symbol);
    StackFrame frame = StackTrace::ParseSymbol(demangled);
    if (frame.HasMethod()) frame.methodId = MethodIdOf(demangled);
    if (file != nullptr) frame.file = file;
    frame.line = line;
    return frame;
}

// ---- Resolving addresses --------------------------------------------------------------

#if CELLBLOCK_HAVE_LIBBACKTRACE
backtrace_state* SymbolState() {
    static backtrace_state* state = backtrace_create_state(nullptr, 1, [](void*, const char*, int) {}, nullptr);
    return state;
}
#endif

// The frames at one return address: the functions inlined there, innermost first, then the
// function that holds the address.
std::vector<StackFrame> ResolveAddress(std::uintptr_t address) {
    std::vector<StackFrame> frames;
    const std::uintptr_t pc = address - 1;  // inside the call instruction, not after it
#if CELLBLOCK_HAVE_LIBBACKTRACE
    // One lookup at a time: the reader's state grows lazily as it loads debug information.
    static std::mutex lookupLock;
    std::lock_guard guard(lookupLock);
    if (backtrace_state* state = SymbolState()) {
        backtrace_pcinfo(
            state, pc,
            [](void* data, std::uintptr_t, const char* file, int line, const char* function) {
                if (function != nullptr) static_cast<std::vector<StackFrame>*>(data)->push_back(FrameOfSymbol(function, file, line));
                return 0;
            },
            [](void*, const char*, int) {}, &frames);
        if (frames.empty()) {
            backtrace_syminfo(
                state, pc,
                [](void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
                    if (symbol != nullptr) static_cast<std::vector<StackFrame>*>(data)->push_back(FrameOfSymbol(symbol, nullptr, 0));
                },
                [](void*, const char*, int) {}, &frames);
        }
    }
#endif
    if (frames.empty()) {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(pc), &info) != 0 && info.dli_sname != nullptr) {
            frames.push_back(FrameOfSymbol(info.dli_sname, nullptr, 0));
        }
    }
    if (frames.empty()) frames.emplace_back();  // unknown code: a frame without a method
    return frames;
}

// Addresses recur (the same call sites log again and again), so their frames are kept.
const std::vector<StackFrame>& CachedFrames(std::uintptr_t address) {
    static std::mutex lock;
    static std::unordered_map<std::uintptr_t, std::unique_ptr<const std::vector<StackFrame>>> cache;
    {
        std::lock_guard guard(lock);
        if (const auto it = cache.find(address); it != cache.end()) return *it->second;
    }
    auto frames = std::make_unique<const std::vector<StackFrame>>(ResolveAddress(address));
    std::lock_guard guard(lock);
    const auto [it, added] = cache.try_emplace(address, std::move(frames));
    return *it->second;
}

// ---- The test provider ----------------------------------------------------------------

struct ProviderSlot {
    std::mutex lock;
    StackTrace::Provider provider;
};

ProviderSlot& Slot() {
    static ProviderSlot slot;
    return slot;
}

bool InjectedFrames(std::vector<StackFrame>& out) {
    StackTrace::Provider provider;
    {
        ProviderSlot& slot = Slot();
        std::lock_guard guard(slot.lock);
        provider = slot.provider;
    }
    if (!provider) return false;
    out = provider();
    return true;
}

// The return addresses from the frame of the function whose return address is `caller`
// (the capturing function's caller) outward. The unwinder may add frames of its own on top
// (a sanitizer's interceptor, for one), so the caller is found by its address.
std::vector<std::uintptr_t> AddressesFrom(const void* caller) {
    void* raw[kMaxDepth];
    const int count = backtrace(raw, kMaxDepth);
    int first = 0;
    while (first < count && raw[first] != caller) ++first;
    if (first == count) first = std::min(count, 2);  // not found: drop the capture's own frames
    std::vector<std::uintptr_t> out;
    out.reserve(static_cast<std::size_t>(count - first));
    for (int i = first; i < count; ++i) out.push_back(reinterpret_cast<std::uintptr_t>(raw[i]));
    return out;
}

}  // namespace

// ---- Public ---------------------------------------------------------------------------

StackFrame StackTrace::ParseSymbol(std::string_view demangledName) {
    std::string name(demangledName);
    EraseAll(name, " [clone", ']');
    EraseAll(name, "[abi:", ']');
    StackFrame frame;

    // The parameter list is the last top-level "(...)"; what follows it are qualifiers.
    std::string_view s = name;
    std::size_t open = std::string_view::npos;
    std::size_t close = std::string_view::npos;
    WalkBrackets(s, [&](std::size_t i, char c, int depth) {
        if (depth != 0) return;
        if (c == '(') open = i;
        if (c == ')' && open != std::string_view::npos) close = i;
    });
    std::string_view qualified = s;
    std::string_view paramText;
    bool hasParams = false;
    // "(anonymous namespace)::f" has its group in front: params only when nothing but
    // qualifiers follow the group.
    if (open != std::string_view::npos && close != std::string_view::npos && close > open &&
        s.substr(close + 1).find("::") == std::string_view::npos) {
        qualified = s.substr(0, open);
        paramText = s.substr(open + 1, close - open - 1);
        hasParams = true;
    }

    // A return type (function templates carry one) ends at the last top-level blank before
    // the name; the blank in "operator new" or "operator bool" does not count.
    {
        std::size_t limit = qualified.size();
        const std::vector<std::string_view> rough = SplitTopLevel(qualified, "::");
        const std::string_view last = TrimBlanks(rough.back());
        if (OperatorLength(last, 0) > 0) limit = static_cast<std::size_t>(last.data() - qualified.data());
        std::size_t blank = std::string_view::npos;
        WalkBrackets(qualified, [&](std::size_t i, char c, int depth) {
            if (depth == 0 && c == ' ' && i < limit) blank = i;
        });
        if (blank != std::string_view::npos) qualified = qualified.substr(blank + 1);
    }
    std::vector<std::string_view> parts = SplitTopLevel(qualified, "::");
    for (std::string_view& p : parts) p = TrimBlanks(p);

    // The method and its template arguments.
    std::string_view method = parts.back();
    if (OperatorLength(method, 0) == 0 && method.ends_with(">")) {
        int d = 0;
        for (std::size_t i = method.size(); i-- > 0;) {
            if (IsClose(method[i])) ++d;
            else if (IsOpen(method[i]) && --d == 0) {
                for (std::string_view arg : SplitTopLevel(method.substr(i + 1, method.size() - i - 2), ", ")) {
                    frame.genericArguments.push_back(ShortTypeName(arg));
                }
                method = method.substr(0, i);
                break;
            }
        }
    }
    frame.methodName = std::string(method);

    // Namespace and type: the longest registered namespace, else all but the last component.
    const std::size_t typeEnd = parts.size() - 1;  // components [0, typeEnd) name the type
    std::size_t nsEnd = typeEnd > 0 ? typeEnd - 1 : 0;
    {
        NamespaceRegistry& reg = Namespaces();
        std::lock_guard guard(reg.lock);
        if (!reg.names.empty()) {
            for (std::size_t k = typeEnd; k > 0; --k) {
                if (reg.names.contains(Join(parts, 0, k, "::"))) {
                    nsEnd = k;
                    break;
                }
            }
        }
    }
    // An anonymous namespace is never a type.
    for (std::size_t k = nsEnd; k < typeEnd; ++k) {
        if (parts[k] == "(anonymous namespace)") nsEnd = k + 1;
    }
    frame.typeNamespace = Join(parts, 0, nsEnd, ".");
    if (nsEnd < typeEnd) {
        frame.typeName = std::string(parts[typeEnd - 1]);
        const std::string chain = Join(parts, nsEnd, typeEnd, "+");
        frame.typeFullName = frame.typeNamespace.empty() ? chain : frame.typeNamespace + "." + chain;
    }

    if (hasParams) {
        for (std::string_view p : SplitTopLevel(paramText, ", ")) {
            p = TrimBlanks(p);
            if (p.empty() || p == "void") continue;
            frame.params.push_back(StackFrameParam{ShortTypeName(p), {}});
        }
    }
    return frame;
}

std::vector<StackFrame> CapturedStack::Frames() const {
    std::vector<StackFrame> frames;
    if (_hasInjected) {
        frames = _injected;
    } else {
        for (std::uintptr_t address : _addresses) {
            const std::vector<StackFrame>& at = CachedFrames(address);
            frames.insert(frames.end(), at.begin(), at.end());
        }
    }
    const auto drop = std::min(frames.size(), static_cast<std::size_t>(std::max(_skip, 0)));
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(drop));
    return frames;
}

CapturedStack StackTrace::CaptureFrom(const void* caller, int skip) {
    CapturedStack capture;
    capture._skip = skip;
    if (InjectedFrames(capture._injected)) {
        capture._hasInjected = true;
    } else {
        capture._addresses = AddressesFrom(caller);
    }
    return capture;
}

__attribute__((noinline)) CapturedStack StackTrace::CaptureLazy(int skip) {
    return CaptureFrom(__builtin_return_address(0), skip);
}

__attribute__((noinline)) std::vector<StackFrame> StackTrace::CaptureCurrent(int skip) {
    return CaptureFrom(__builtin_return_address(0), skip).Frames();
}

__attribute__((noinline)) StackFrame StackTrace::CallerFrame() {
    const std::vector<StackFrame> frames = CaptureFrom(__builtin_return_address(0), 0).Frames();
    return frames.size() > 1 ? frames[1] : StackFrame{};
}

void StackTrace::SetProvider(Provider provider) {
    ProviderSlot& slot = Slot();
    std::lock_guard guard(slot.lock);
    slot.provider = std::move(provider);
}

void StackTrace::ResetProvider() { SetProvider(nullptr); }

void StackTrace::RegisterNamespace(std::string_view cppNamespace) {
    NamespaceRegistry& reg = Namespaces();
    std::lock_guard guard(reg.lock);
    reg.names.emplace(cppNamespace);
}

}  // namespace Base
