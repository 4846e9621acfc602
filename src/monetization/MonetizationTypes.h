#pragma once

namespace VantorFramework {

/// Lets module links and configuration assets name the add-ons' classes.
void RegisterMonetizationTypes();

}  // namespace VantorFramework
