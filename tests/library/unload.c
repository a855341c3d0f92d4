/* unload <shared library>: a host can load the library, call it and be rid of it again. */
#include <dlfcn.h>
#include <stdio.h>

static int Fail(const char* reason) {
  fprintf(stderr, "%s\n", reason);
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: unload <shared library>");
  void* library = dlopen(argv[1], RTLD_NOW);
  if (library == NULL) return Fail(dlerror());

  if (dlclose(library) != 0) return Fail(dlerror());
  return dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD) == NULL ? 0 : Fail("the library stayed loaded");
}
