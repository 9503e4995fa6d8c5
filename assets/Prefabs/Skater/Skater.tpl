# The player's skater. The rig turns the model: Yaw for spins (about y),
# Pitch for flips (about z), Roll for rolls (about x, its scale z -1 shows the
# goofy stance). Body and Board are mirrored for the travel direction. The
# colliders sit on layer 0, so the skater's probes (layer 9) never see them.
# The ragdoll stays off until a bail; its limbs are joined at the hips.
# Practice runs ride the test pieces, which are laid out along +x.
object Skater
  component CSkater pitch=@Rig/Yaw/Pitch yaw=@Rig/Yaw roll=@Rig/Yaw/Pitch/Roll boardCollider=@BoardCollider pickupCollider=@PickupCollider practiceDirection=1
  component CCasModel
    SkaterRoot=@Rig/Yaw/Pitch/Roll/Body
    BoardRoot=@Rig/Yaw/Pitch/Roll/Board
    BlobShadow=@BlobShadow
    SkaterAnimator=@Rig/Yaw/Pitch/Roll/Body
    BoardAnimator=@Rig/Yaw/Pitch/Roll/Board
  object Rig
    object Yaw
      object Pitch
        object Roll
          # The figure's joints: the effects find the seven bones (Root, Hips,
          # Head, the hands and feet) under Skater_Reference; the states of
          # Animation/Skater.anim bend the arms, legs, spine and head.
          object Body
            component Animator controller=Skater defaultState=Idle
            object Skater_Reference
              object Root
                object Hips position=0,1.08,0
                  object Look scale=0.34,0.16,0.22
                    component MeshRenderer mesh=box color=#304060
                  object Spine position=0,0.08,0
                    object Look position=0,0.26,0 scale=0.4,0.5,0.24
                      component MeshRenderer mesh=box color=#e0b050
                    object Head position=0,0.62,0
                      object Look position=0,0.08,0 scale=0.22,0.24,0.22
                        component MeshRenderer mesh=box color=#f0c8a0
                      object Cap position=0,0.22,0 scale=0.24,0.07,0.26
                        component MeshRenderer mesh=box color=#c03030
                    object LeftUpperArm position=0.24,0.46,0
                      object Look position=0,-0.150,0 scale=0.1,0.30,0.1
                        component MeshRenderer mesh=box color=#e0b050
                      object LeftLowerArm position=0,-0.30,0
                        object Look position=0,-0.135,0 scale=0.08,0.27,0.08
                          component MeshRenderer mesh=box color=#f0c8a0
                        object LeftHand position=0,-0.27,0
                          object Look position=0,-0.05,0 scale=0.09,0.1,0.09
                            component MeshRenderer mesh=box color=#f0c8a0
                    object RightUpperArm position=-0.24,0.46,0
                      object Look position=0,-0.150,0 scale=0.1,0.30,0.1
                        component MeshRenderer mesh=box color=#e0b050
                      object RightLowerArm position=0,-0.30,0
                        object Look position=0,-0.135,0 scale=0.08,0.27,0.08
                          component MeshRenderer mesh=box color=#f0c8a0
                        object RightHand position=0,-0.27,0
                          object Look position=0,-0.05,0 scale=0.09,0.1,0.09
                            component MeshRenderer mesh=box color=#f0c8a0
                  object LeftUpperLeg position=0.13,0,0
                    object Look position=0,-0.230,0 scale=0.13,0.46,0.14
                      component MeshRenderer mesh=box color=#304060
                    object LeftLowerLeg position=0,-0.46,0
                      object Look position=0,-0.230,0 scale=0.11,0.46,0.12
                        component MeshRenderer mesh=box color=#304060
                      object LeftFoot position=0,-0.46,0
                        object Look position=0,-0.03,0 scale=0.12,0.07,0.28
                          component MeshRenderer mesh=box color=#f2f2f2
                  object RightUpperLeg position=-0.13,0,0
                    object Look position=0,-0.230,0 scale=0.13,0.46,0.14
                      component MeshRenderer mesh=box color=#304060
                    object RightLowerLeg position=0,-0.46,0
                      object Look position=0,-0.230,0 scale=0.11,0.46,0.12
                        component MeshRenderer mesh=box color=#304060
                      object RightFoot position=0,-0.46,0
                        object Look position=0,-0.03,0 scale=0.12,0.07,0.28
                          component MeshRenderer mesh=box color=#f2f2f2
          # The board: a deck with its trucks and wheels, which the board's
          # states flip and turn; the effects find BoardRoot, Deck and the trucks.
          object Board position=0,0.11,0
            component Animator controller=Board poseTarget=BoardRoot/Deck
            object BoardRoot
              object Deck
                object Look scale=0.8,0.03,0.22
                  component MeshRenderer mesh=box color=#202020
                object Nose position=0.43,0.02,0 rotation=0,0,20 scale=0.1,0.03,0.22
                  component MeshRenderer mesh=box color=#202020
                object Tail position=-0.43,0.02,0 rotation=0,0,-20 scale=0.1,0.03,0.22
                  component MeshRenderer mesh=box color=#202020
                object FrontTruck position=0.26,-0.045,0
                  object Look scale=0.05,0.04,0.18
                    component MeshRenderer mesh=box color=#b8b8b8
                  object WheelNear position=0,-0.025,-0.095 rotation=90,0,0 scale=0.06,0.02,0.06
                    component MeshRenderer mesh=cylinder color=#f0ead0
                  object WheelFar position=0,-0.025,0.095 rotation=90,0,0 scale=0.06,0.02,0.06
                    component MeshRenderer mesh=cylinder color=#f0ead0
                object BackTruck position=-0.26,-0.045,0
                  object Look scale=0.05,0.04,0.18
                    component MeshRenderer mesh=box color=#b8b8b8
                  object WheelNear position=0,-0.025,-0.095 rotation=90,0,0 scale=0.06,0.02,0.06
                    component MeshRenderer mesh=cylinder color=#f0ead0
                  object WheelFar position=0,-0.025,0.095 rotation=90,0,0 scale=0.06,0.02,0.06
                    component MeshRenderer mesh=cylinder color=#f0ead0
  object BoardCollider tag=Player position=0,0.15,0
    component BoxCollider isTrigger=true size=0.8,0.3,0.3
    component Rigidbody isKinematic=true useGravity=false
    component CSkaterColliderBoard
  object PickupCollider tag=Player position=0,0.9,0
    component SphereCollider isTrigger=true radius=0.6
    component Rigidbody isKinematic=true useGravity=false
    component CSkaterColliderPickups
  object BlobShadow position=0,0.01,0 scale=0.9,0.01,0.4
    component MeshRenderer mesh=cylinder color=#00000080
  # The ragdoll wears the figure's colours.
  object Ragdoll active=false
    object Hips position=0,0.9,0
      component CapsuleCollider radius=0.15 height=0.4
      component CRagdollContact
      component Rigidbody mass=12 drag=0.1
      object Look scale=0.34,0.3,0.22
        component MeshRenderer mesh=box color=#304060
    object Torso position=0,1.3,0
      component CapsuleCollider radius=0.15 height=0.5
      component CRagdollContact
      component Rigidbody mass=15 drag=0.1
      component ConeTwistJoint connectedBody=@Ragdoll/Hips anchor=0,-0.2,0 swingSpan1=30 swingSpan2=30 twistSpan=20
      object Look scale=0.4,0.55,0.24
        component MeshRenderer mesh=box color=#e0b050
    object Head position=0,1.7,0
      component SphereCollider radius=0.13
      component CRagdollContact
      component Rigidbody mass=5 drag=0.1
      component ConeTwistJoint connectedBody=@Ragdoll/Torso anchor=0,-0.15,0 swingSpan1=40 swingSpan2=40 twistSpan=40
      object Look scale=0.24,0.26,0.22
        component MeshRenderer mesh=box color=#f0c8a0
    object LegL position=-0.1,0.45,0
      component CapsuleCollider radius=0.08 height=0.8
      component CRagdollContact
      component Rigidbody mass=8 drag=0.1
      component ConeTwistJoint connectedBody=@Ragdoll/Hips anchor=0,0.4,0 swingSpan1=60 swingSpan2=30 twistSpan=10
      object Look scale=0.14,0.85,0.14
        component MeshRenderer mesh=box color=#304060
    object LegR position=0.1,0.45,0
      component CapsuleCollider radius=0.08 height=0.8
      component CRagdollContact
      component Rigidbody mass=8 drag=0.1
      component ConeTwistJoint connectedBody=@Ragdoll/Hips anchor=0,0.4,0 swingSpan1=60 swingSpan2=30 twistSpan=10
      object Look scale=0.14,0.85,0.14
        component MeshRenderer mesh=box color=#304060
