/* LD_PRELOAD shim for the server benchmark: a slow disk. Every fsync and fdatasync
 * sleeps SLOW_SYNC_US microseconds (default 2000) after the real call, so group
 * commit can be judged apart from how fast this machine's disk happens to sync.
 * SLOW_SYNC_COUNT_FILE, when set, receives the number of syncs at exit. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static atomic_long syncs;

static void slow_down(void) {
  static long us = -1;
  if (us < 0) {
    const char* v = getenv("SLOW_SYNC_US");
    us = v ? atol(v) : 2000;
  }
  atomic_fetch_add(&syncs, 1);
  struct timespec t = {us / 1000000, (us % 1000000) * 1000};
  nanosleep(&t, NULL);
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  int rc = real(fd);
  slow_down();
  return rc;
}

int fdatasync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  int rc = real(fd);
  slow_down();
  return rc;
}

__attribute__((destructor)) static void report(void) {
  const char* path = getenv("SLOW_SYNC_COUNT_FILE");
  FILE* out = path ? fopen(path, "w") : NULL;
  if (!out) return;
  fprintf(out, "%ld\n", atomic_load(&syncs));
  fclose(out);
}
