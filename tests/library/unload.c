/* unload <shared library> <connection text>: a host can load the library, use it and be rid of it
 * again. */
#include <dlfcn.h>
#include <stdio.h>

/* Returns 1 so that main can pass the result straight on as its exit status. */
static int Fail(const char* reason) {
  fprintf(stderr, "%s\n", reason);
  return 1;
}

/* Gives nonzero when the three calls succeed. The && chain keeps the order of start, connection
   and query, and stops at the first call that returns anything but 0. */
static int Use(void* library, const char* connection) {
  int (*init)(const char*, const char*, int*);
  int (*set_connection)(const char*);
  int (*get_countries)(const char*, char*, int*);
  *(void**)&init = dlsym(library, "InitVexaLibs");
  *(void**)&set_connection = dlsym(library, "SetConnection");
  *(void**)&get_countries = dlsym(library, "GetCountries");

  char countries[4096];
  int connected, length = sizeof countries;
  return init("", "", &connected) == 0 && set_connection(connection) == 0 &&
         get_countries("en", countries, &length) == 0;
}

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: unload <shared library> <connection text>");
  void* library = dlopen(argv[1], RTLD_NOW);
  if (library == NULL) return Fail(dlerror());
  if (!Use(library, argv[2])) return Fail("a call failed");
  if (dlclose(library) != 0) return Fail(dlerror());
  /* RTLD_NOLOAD loads nothing: it gives a handle only while the library is still in the process,
     so NULL is the wanted answer here. */
  return dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD) == NULL ? 0 : Fail("the library stayed loaded");
}
