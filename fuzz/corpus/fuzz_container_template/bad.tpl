object Bad
  component CContainer DeleteIf=9
    record StaticData ObjectName=CoinPickup Path="Prefabs/Items/" Position=nan,0,0
    record StaticData ObjectName=CoinPickup ObjectType=77 Scale=1e39,1,1
    record StaticData
    record Unknown ObjectName=X
  object static
