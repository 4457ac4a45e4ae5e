#pragma once

#include <optional>
#include <string>

namespace engine {

// A shared library opened while the game runs rather than by the system's loader at start: each
// library the binary links costs every start the time to bind it and the libraries it brings,
// so one the first frame does not need is opened when first used (docs/architecture.md,
// "Libraries opened late"). Once opened it stays for the process, even after this object goes:
// libraries like OpenSSL, which libcurl brings, leave exit handlers behind.
class SharedLibrary {
 public:
  // Opens `file`, found as the system's loader finds a library (for example "libcurl.so.4").
  explicit SharedLibrary(std::string file);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points `function` at the library's function `name`; at null when the library did not open
  // or lacks it.
  template <class Function>
  void Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Address(name));
  }

  // Empty while the library is open and had every function looked for; else the first failure:
  // the library that did not open (with the loader's reason) or the first function it lacks.
  const std::string& problem() const { return problem_; }

 private:
  void* Address(const char* name);

  std::string file_;
  void* handle_ = nullptr;
  std::string problem_;
};

// The body of a table of a library's functions: `struct MixerFunctions {
// DINER_LIBRARY_FUNCTIONS(LIST) };` where LIST(F) applies F to the name of every function the
// game calls. The table holds a pointer named like each function, which LateLibrary fills: on
// the desktop by name from the library it opens, in the browser, which links every library into
// the page and opens none, with the linked functions themselves.
#define DINER_LIBRARY_FUNCTIONS(LIST) \
  LIST(DINER_LIBRARY_POINTER)         \
  void Fill([[maybe_unused]] ::engine::SharedLibrary* library) { LIST(DINER_LIBRARY_FILL) }
#define DINER_LIBRARY_POINTER(function) decltype(&::function) function = nullptr;
#ifdef __EMSCRIPTEN__
#define DINER_LIBRARY_FILL(function) this->function = &::function;
#else
#define DINER_LIBRARY_FILL(function) library->Find(this->function, #function);
#endif

// A library opened late and its table of functions (above).
template <class Functions>
class LateLibrary {
 public:
  // Opens `file` and finds the table's functions in it; the browser takes the linked ones.
  explicit LateLibrary([[maybe_unused]] const std::string& file) {
#ifdef __EMSCRIPTEN__
    functions_.Fill(nullptr);
#else
    library_.emplace(file);
    functions_.Fill(&*library_);
    problem_ = library_->problem();
#endif
  }

  // The table, or null when the library did not open or lacks one of its functions.
  const Functions* functions() const { return problem_.empty() ? &functions_ : nullptr; }
  // What failed (SharedLibrary::problem), empty when functions() has the table.
  const std::string& problem() const { return problem_; }

 private:
  std::optional<SharedLibrary> library_;
  Functions functions_;
  std::string problem_;
};

}  // namespace engine
