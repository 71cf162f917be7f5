#include "checked.h"

namespace stochalon::checked {

#if defined(__x86_64__) || defined(__i386__)
void ClearFloatFaults() noexcept {
    unsigned mxcsr;
    asm volatile("fnclex\n\tstmxcsr %0" : "=m"(mxcsr)::"memory");
    mxcsr &= ~0x3Fu;
    asm volatile("ldmxcsr %0" ::"m"(mxcsr) : "memory");
}

void RaiseFloatFault(unsigned flags) {
    ClearFloatFaults();
    if (flags & 0x01)
        throw ArithmeticFault(FaultKind::FloatInvalid);
    if (flags & 0x04)
        throw ArithmeticFault(FaultKind::FloatDivideByZero);
    throw ArithmeticFault(FaultKind::FloatOverflow);
}
#else
void ClearFloatFaults() noexcept { std::feclearexcept(FE_ALL_EXCEPT); }

void RaiseFloatFault(unsigned flags) {
    ClearFloatFaults();
    if (flags & FE_INVALID)
        throw ArithmeticFault(FaultKind::FloatInvalid);
    if (flags & FE_DIVBYZERO)
        throw ArithmeticFault(FaultKind::FloatDivideByZero);
    throw ArithmeticFault(FaultKind::FloatOverflow);
}
#endif

void RaiseIntegerOverflow() { throw ArithmeticFault(FaultKind::IntegerOverflow); }
void RaiseRange() { throw ArithmeticFault(FaultKind::Range); }

} // namespace stochalon::checked
