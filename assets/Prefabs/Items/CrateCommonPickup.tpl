# A pickup the endless special-pickup slots spawn, with its trigger volume and idle look.
object CrateCommonPickup tag=pickup
  component SphereCollider isTrigger=true radius=0.5
  component CTriggerPickup Type=8 IdleFx=CrateCommonIdle
