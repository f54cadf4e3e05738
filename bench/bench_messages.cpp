// Building one message of each kind with the system clock and random source.
#include "hl7/device_message.h"
#include "models/patient.h"

#include <benchmark/benchmark.h>

namespace {

// Patient and device are made once before the loop, so the timed part is generateHL7Message and
// taking its text.
void buildMessage(benchmark::State &state, DeviceType type)
{
    Patient patient;
    auto device = createDevice(type);
    std::size_t bytes = 0;
    for (auto _ : state) {
        QString message = generateHL7Message(*device, patient).text;
        // QString::size counts UTF-16 units, so this equals the encoded bytes while each character
        // encodes to one byte.
        bytes += std::size_t(message.size());
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(int64_t(bytes));
}

} // namespace

BENCHMARK_CAPTURE(buildMessage, monitor, DeviceType::monitor);
BENCHMARK_CAPTURE(buildMessage, ventilator, DeviceType::ventilator);
BENCHMARK_CAPTURE(buildMessage, bloodGas, DeviceType::bloodGas);
BENCHMARK_CAPTURE(buildMessage, infusion, DeviceType::infusion);

BENCHMARK_MAIN();
