#pragma once

// Which lock guards what, said so that clang's thread-safety analysis (-Wthread-safety) checks
// every access at compile time. Other compilers see nothing of it.
#if defined(__clang__)
#define MV_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define MV_THREAD_ANNOTATION(x)
#endif

// A type whose objects are locks.
#define CAPABILITY(name) MV_THREAD_ANNOTATION(capability(name))
// A type whose objects hold a lock for their scope.
#define SCOPED_CAPABILITY MV_THREAD_ANNOTATION(scoped_lockable)

// A field read and written only with `lock` held; for a pointer, the object it points to.
#define GUARDED_BY(lock) MV_THREAD_ANNOTATION(guarded_by(lock))
#define PT_GUARDED_BY(lock) MV_THREAD_ANNOTATION(pt_guarded_by(lock))

// A function called only with the locks held, or only without them.
#define REQUIRES(...) MV_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) MV_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))

// A function that takes the locks and returns holding them, or gives back held ones; without
// arguments, the object it is called on. TRY_ACQUIRE's first argument is the return value that
// means the locks were taken.
#define ACQUIRE(...) MV_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) MV_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) MV_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))

// A function that returns a reference to `lock`, so that its callers may name the lock through it.
#define RETURN_CAPABILITY(lock) MV_THREAD_ANNOTATION(lock_returned(lock))

// A function the analysis leaves alone; each use says why it cannot be checked.
#define NO_THREAD_SAFETY_ANALYSIS MV_THREAD_ANNOTATION(no_thread_safety_analysis)
