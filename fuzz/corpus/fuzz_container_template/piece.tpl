object Piece
  component CEndlessPiece
  component CContainer DeleteIf=HIDING_PROPS
    record StaticData ObjectName=CoinPickup Path="Prefabs/Items/" Position=1,0,0 Scale=0,0,0
    record StaticData ObjectName=SpecialPickupSlot Path="Prefabs/Items/" ObjectType=ITEMS
      Rotation=0,90,0 CastShadows=twosided ReceiveShadows=false IsModel=true
    record StaticData ObjectName=Park Path="Prefabs/Test/" ObjectType=GROUND CheckpointLocation=UP_LEFT
    record RandomData Object0Name="" Object3Name=DrinkPickup Path="Prefabs/Items/" Scale=-1,1,1
  object static
    object items
    object ground
    object props
  object random
    object items
