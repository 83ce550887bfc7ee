// Linked into the browser build's programs that run under Node (its tests, snailbrain-node). The
// C library answers getpid() with the same made-up number in every process, so programs run side by
// side (ctest -j) made the same "unique" temporary names and shared their files; Node's own process
// id keeps them apart.
#include <emscripten.h>
#include <sys/types.h>

extern "C" pid_t getpid(void) {
    static const pid_t pid = EM_ASM_INT({ return process.pid; });
    return pid;
}
