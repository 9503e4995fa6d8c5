# A pickup the endless special-pickup slots spawn; its look comes with the world.
object LetterSPickup tag=pickup
  component CTriggerPickup Type=3
