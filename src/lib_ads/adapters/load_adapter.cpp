#include "lib_ads/adapters/provider_adapter.h"

namespace nuffo {

std::unique_ptr<ProviderAdapter> load_adapter(Context&, AdUtils&, std::string_view) { return nullptr; }

}  // namespace nuffo
