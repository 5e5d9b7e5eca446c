// The footballers' and keepers' animation clips by their names in assets/animations/, one
// place for every file that plays or reads one. The names are the designers' (Spanish) and
// stay as the data spells them.
#pragma once

#include <string_view>

namespace game::clips {

// Field footballers (footballer.json); the keepers run with kRun too.
inline constexpr std::string_view kIdle = "reposo";
inline constexpr std::string_view kStart = "arranque";
inline constexpr std::string_view kStartWithBall = "arranque_balon";
inline constexpr std::string_view kRun = "corriendo";
inline constexpr std::string_view kRunWithBall = "correr_balon";
inline constexpr std::string_view kPass = "pase";
inline constexpr std::string_view kShot = "tiro";
inline constexpr std::string_view kTurn = "cambio_sentido";
inline constexpr std::string_view kBackOff = "retroceder_bucle";
inline constexpr std::string_view kTackle = "entrada";
inline constexpr std::string_view kThrowIn = "saque_banda";
inline constexpr std::string_view kCornerKick = "saque_esquina";
inline constexpr std::string_view kStepBack = "pasos_atras";

// Goalkeepers (goalkeeper.json).
inline constexpr std::string_view kKeeperGuard = "portero_guardia_reposo";
inline constexpr std::string_view kKeeperLowSave = "portero_parada_frontal_rasa";
inline constexpr std::string_view kKeeperLift = "portero_levanta_balon";
inline constexpr std::string_view kKeeperThrow = "portero_saque_mano_alto";
inline constexpr std::string_view kKeeperDiveLeftHigh = "portero_despeje_lateral_izquierdo_alto";
inline constexpr std::string_view kKeeperDiveRightHigh = "portero_despeje_lateral_derecho_alto";
inline constexpr std::string_view kKeeperDiveLeftLow = "portero_despeje_lateral_izquierdo_raso";
inline constexpr std::string_view kKeeperDiveRightLow = "portero_despeje_lateral_derecho_raso";

}  // namespace game::clips
