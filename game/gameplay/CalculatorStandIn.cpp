// Stands in for the quest controller until its own code arrives: the two calls the pursuer makes,
// and its hooks, idle (their class's type is needed wherever a sanitizer checks those calls).
// Its Calculator.cpp defines them all, and this file goes.

#include "game/gameplay/Calculator.h"

void Calculator::OnStart() {}
void Calculator::OnUpdate() {}

bool Calculator::IsDoingQuest() const { return root->activeSelf(); }

// The offer of a first catch; the controller's own hand-over also counts gives-up and shows ads.
void Calculator::ShowAdsOrRevive() { revive->SetActive(true); }
