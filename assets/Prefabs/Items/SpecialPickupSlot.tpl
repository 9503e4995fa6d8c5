# One endless special-pickup slot with the pickup templates it spawns.
object SpecialPickupSlot
  component CSpecialPickup
    CoinPickup=CoinPickup
    DrinkPickup=DrinkPickup
    LetterSPickup=LetterSPickup
    LetterKPickup=LetterKPickup
    LetterAPickup=LetterAPickup
    LetterTPickup=LetterTPickup
    LetterEPickup=LetterEPickup
    CrateCommonPickup=CrateCommonPickup
    CrateRarePickup=CrateRarePickup
    CrateEpicPickup=CrateEpicPickup
