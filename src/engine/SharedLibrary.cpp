#include "engine/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace engine {

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)) {
  // Every function at once, so that a missing one shows here and not at its first call; and
  // never unloaded (the class's comment says why).
  handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle_) problem_ = file_ + " cannot be opened (" + dlerror() + ")";
}

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

void* SharedLibrary::Address(const char* name) {
  if (!handle_) return nullptr;
  void* address = dlsym(handle_, name);
  if (!address && problem_.empty()) problem_ = file_ + " has no function " + name;
  return address;
}

}  // namespace engine
