// Preloaded into window runs of the sanitizer build: libraries that the graphics stack
// opens stay mapped to the end, so that the leak check at exit can still read their
// globals (what they point to is not leaked) and name them (for the suppression file).
extern "C" int dlclose(void* /*handle*/) {
  return 0;
}
