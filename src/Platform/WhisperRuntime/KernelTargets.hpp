#pragma once
// The instruction sets of the kernels' vector builds, given per function so
// the rest of the program runs on any x86-64 processor; which build runs is
// chosen at run time (VectorKernels.hpp).
#if defined(__x86_64__)
#define TOLVA_AVX2 __attribute__((target("avx2,fma,f16c")))
#define TOLVA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx2,fma,f16c")))
#endif
