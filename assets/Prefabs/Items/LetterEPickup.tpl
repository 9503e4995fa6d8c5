# A pickup the endless special-pickup slots spawn, with its trigger volume and idle look.
object LetterEPickup tag=pickup
  component SphereCollider isTrigger=true radius=0.5
  component CTriggerPickup Type=7 IdleFx=LetterIdle
